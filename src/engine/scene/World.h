#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// All live objects, and the calling of their components' hooks.
class World final : public Service<World> {
public:
    World();
    ~World();

    /// Raised with the scene's name, after its components were created.
    Event<const std::string&> OnSceneLoaded;

    /// Asks for "Scenes/<name>"; it is loaded as the frame ends. A single load first destroys everything that is not
    /// kept across scenes. A scene that does not exist logs an error and changes nothing.
    void LoadScene(std::string name, LoadMode mode = LoadMode::Single);

    /// The scenes that are loaded, the one that was loaded alone first.
    const std::vector<std::string>& LoadedScenes() const { return _loadedScenes; }

    /// True while a scene, or the application, is being taken down.
    bool IsSceneEnding() const { return _isSceneEnding; }

    /// A new, empty, active object at the top of the scene.
    Object& NewObject(std::string name);

    /// Puts a dormant tree into the world. Its components are created before this returns.
    Object& Add(std::unique_ptr<Object> tree, const Placement& placement);

    /// The parent of the objects at the top of the scene. It has no components and is nobody's `Parent()`.
    Object& Root() const { return *_root; }

    /// The components that are a `T`, on active objects only, in file order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Component* component : ActiveComponents()) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// The first active object of that name, or null.
    Object* FindByName(std::string_view name) const;

    // The steps of a frame, for the application.
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void DestroyDoomed();
    void LoadPendingScenes();

    // For the physics: tells the components of `object` about an overlap of one of its colliders.
    void NotifyOverlapBegin(Object& object, Collider& other);
    void NotifyOverlapEnd(Object& object, Collider& other);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    /// Destroys every object, also those kept across scenes.
    void End();

private:
    friend class Object;

    struct SceneRequest {
        std::string name;
        LoadMode mode;
    };

    /// The components that may override one of the per-frame hooks, in order of creation.
    struct HookList {
        unsigned flag;
        void (Component::*hook)(float);
        std::vector<Component*> components{};
    };

    std::vector<Component*> ActiveComponents() const;
    void FollowObjects(std::vector<Component*> components);
    void SwitchOn(Component& component);
    void SwitchOff(Component& component);
    void Start(Component& component);
    void Run(HookList& list, float deltaTime);
    void NotifyOverlap(Object& object, Collider& other, void (Component::*hook)(Collider&));
    void NotifyCreated(const std::function<void(Component&)>& notify);
    void Doom(Object& object);
    void DoomScene();
    void EndScene();
    void Load(const SceneRequest& request);

    std::unique_ptr<Object> _root;
    HookList _physicsStepHooks;
    HookList _frameHooks;
    HookList _afterFrameHooks;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Object>> _doomed;
    std::vector<SceneRequest> _sceneRequests;
    std::vector<std::string> _loadedScenes;
    bool _isSceneEnding = false;
    bool _isApplicationEnding = false;
};

}  // namespace engine
