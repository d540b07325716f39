/*
 * Owns the object tree under a hidden root and decides what joins it, what leaves it and when.
 * Destruction is deferred: Doom only queues an object, and DestroyDoomed later runs the closing
 * hooks and frees the trees. Scene requests wait in a queue of their own until LoadPendingScenes.
 * A single load clears the old objects through EndScene before it adopts the new ones.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/content/Copier.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

void CollectActive(const Object& object, std::vector<Component*>& components) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const auto& child : object.Children()) CollectActive(*child, components);
}

// Searches depth first, not level by level: a grandchild under the first child is found before the
// second child. A switched-off object hides everything below it.
Object* FindActive(const Object& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (Object* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World()
    : _root(std::make_unique<Object>("")),
      _physicsStepHooks{Component::PhysicsStepHook, &Component::OnPhysicsStep},
      _frameHooks{Component::FrameHook, &Component::OnFrame},
      _afterFrameHooks{Component::AfterFrameHook, &Component::OnAfterFrame} {
    // Both flags are set by hand, as the root is never adopted. CollectActive would return nothing
    // from an inactive root.
    _root->_isWorldRoot = true;
    _root->_isActive = true;
}

World::~World() = default;

Object& World::NewObject(std::string name) {
    return _root->AddChild(std::make_unique<Object>(std::move(name)));
}

Object& World::Add(std::unique_ptr<Object> tree, const Placement& placement) {
    Object& object = (placement.parent ? placement.parent->Owner() : *_root).Adopt(std::move(tree));
    // Placed after adoption, so that the position is set under the final parent, and before
    // ApplyActive, so that hooks find the object in its place.
    if (placement.position) object.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) object.GetTransform().SetRotation(*placement.rotation);
    object.ApplyActive();
    return object;
}

Object* World::FindByName(std::string_view name) const {
    return FindActive(*_root, name);
}

std::vector<Component*> World::ActiveComponents() const {
    std::vector<Component*> components;
    CollectActive(*_root, components);
    return components;
}

void World::Doom(Object& object) {
    _doomed.emplace_back(object);
}

void World::DestroyDoomed() {
    // All hooks run before anything is freed. They may doom further objects, or add some below the doomed.
    for (bool ranHooks = true; ranHooks;) {
        std::vector<Component*> components;
        for (const Ref<Object>& object : _doomed) object->CollectComponents(components);
        // Marks each component and drops those marked before, so none is closed twice when its
        // object is doomed twice or lies below another doomed one.
        std::erase_if(components, [](Component* component) { return std::exchange(component->_isDestroyed, true); });

        const std::size_t doomedCount = _doomed.size();
        // All are switched off before the first OnDestroy runs.
        for (Component* component : components) SwitchOff(*component);
        for (Component* component : components) {
            if (component->_isCreated) Guarded(component->Owner(), [&] { component->OnDestroy(); });
            component->_subscriptions.End();
        }
        // Hooks may have put new objects at the top while the scene ends; these have to go too.
        if (_isSceneEnding) DoomScene();
        // Another round is due until one finds no fresh component and dooms nothing more.
        ranHooks = !components.empty() || _doomed.size() != doomedCount;
    }
    if (_doomed.empty()) return;

    // The hook lists hold raw pointers, so they must let go before the objects are freed.
    for (HookList* list : {&_physicsStepHooks, &_frameHooks, &_afterFrameHooks}) {
        std::erase_if(list->components, [](const Component* component) { return component->_isDestroyed; });
    }
    for (const Ref<Object>& object : std::exchange(_doomed, {})) {
        // The reference is null when the object was already freed with a doomed ancestor.
        if (object) object->TakeFromParent().reset();
    }
}

void World::DoomScene() {
    for (const auto& object : _root->Children()) {
        if (_isApplicationEnding || !object->_isKeptAcrossScenes) object->Destroy();
    }
}

void World::EndScene() {
    _isSceneEnding = true;
    DoomScene();
    DestroyDoomed();
    _loadedScenes.clear();
    // Stays true once the application is ending, so later hooks still see a teardown.
    _isSceneEnding = _isApplicationEnding;
}

void World::End() {
    _isApplicationEnding = true;
    EndScene();
}

void World::LoadScene(std::string name, LoadMode mode) {
    _sceneRequests.push_back({std::move(name), mode});
}

void World::LoadPendingScenes() {
    // The queue is emptied first, so a scene requested by a hook during loading waits for the next
    // call.
    for (const SceneRequest& request : std::exchange(_sceneRequests, {})) Load(request);
}

void World::Load(const SceneRequest& request) {
    const Object* authored = Resources::LoadScene(request.name);
    // Checked before EndScene, so a wrong name leaves the current scene standing.
    if (authored == nullptr) return Log::Error("there is no scene named {}", request.name);

    if (request.mode == LoadMode::Single) EndScene();
    _loadedScenes.push_back(request.name);

    const std::unique_ptr<Object> scene = Copier::CopyTree(*authored);
    std::vector<Component*> components;
    for (std::unique_ptr<Object>& object : scene->_children) _root->Adopt(std::move(object)).UpdateActive(components);
    // Hooks run only after all top objects are adopted, so an OnCreate can already find the rest
    // of its scene.
    FollowObjects(std::move(components));

    Guarded(*_root, [&] { OnSceneLoaded.Raise(request.name); });
}

}  // namespace engine
