#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;

/// A named node of the scene tree. It owns its transform, its components and its children.
class Object final : public Tracked {
public:
    /// Makes a dormant object. Game code gets its objects from `World::NewObject` or by placing a template.
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// "/Top/Child/This".
    std::string Path() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }

    /// It is in the world, and it and all its parents are switched on.
    bool IsActive() const { return _isActive; }

    /// The hooks of the components below run before this returns.
    void SetActive(bool isActive);

    /// Destroys it with everything below it, at the end of the frame or after a delay in game time.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsBeingDestroyed() const { return _isDoomed; }

    /// Moves it to the top of the scene and lets it survive scene changes.
    void KeepAcrossScenes();

    /// Null at the top of the scene.
    Object* Parent() const;

    /// The object at the top of its tree, in a scene or a template: itself when it has no parent.
    const Object& Top() const {
        const Object* top = this;
        while (top->Parent() != nullptr) top = top->Parent();
        return *top;
    }

    /// Keeps the object where it is in the world. Null moves it to the top of the scene.
    void SetParent(Object* parent);

    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& AddChild(std::unique_ptr<Object> child);
    void SetSiblingIndex(std::size_t index);

    /// The object at a relative path such as "Body/Head" or "../Sibling", or null.
    Object* FindChild(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// On an active object the new component is created at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }

    /// Searches this object and then everything below it, switched on or not.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow()) {
            if (T* match = As<T>(component)) found.push_back(match);
        }
        return found;
    }

    /// Searches this object and then its parents.
    template <class T>
    T* FindInParents() const {
        for (const Object* object = this; object != nullptr; object = object->Parent()) {
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }

    /// The components of this object and of everything below it, in file order.
    std::vector<Component*> ComponentsBelow() const;

    /// How many exist in the process, dormant ones included, for leak hunting.
    static std::size_t LiveCount();

private:
    friend class World;

    /// A template, so that the cast is compiled only where `Component` is complete.
    template <class T, class C>
    static T* As(C* component) {
        return dynamic_cast<T*>(component);
    }

    /// Takes a child without switching it on yet.
    Object& Adopt(std::unique_ptr<Object> child);

    void CollectComponents(std::vector<Component*>& components) const;
    void UpdateActive(std::vector<Component*>& changed);
    void ApplyActive();
    std::unique_ptr<Object> TakeFromParent();

    std::string _name;
    std::string _tag;
    Transform _transform{*this};
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    bool _isKeptAcrossScenes = false;
    bool _isWorldRoot = false;
};

}  // namespace engine
