/*
 * Maintains the scene tree: who owns whom, and which objects are effectively on. Changes of switch
 * or parent end in `ApplyActive`, which first updates the whole subtree and only then hands the
 * affected components to the world in one batch. So the world never acts on a half-updated
 * subtree.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Compares addresses, not names. `TakeFromParent` relies on the child being in its parent's list.
auto PlaceOf(const Object& child, std::vector<std::unique_ptr<Object>>& children) {
    return std::ranges::find(children, &child, &std::unique_ptr<Object>::get);
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::LiveCount() {
    return liveObjects;
}

std::string Object::Path() const {
    // The world's root is not part of the path, because `Parent()` hides it.
    return (Parent() != nullptr ? Parent()->Path() : "") + "/" + _name;
}

void Object::SetActive(bool isActive) {
    if (isActive == _isActiveSelf) return;
    _isActiveSelf = isActive;
    ApplyActive();
}

void Object::Destroy() {
    // Later calls stop here, so the world is told once per object.
    if (std::exchange(_isDoomed, true)) return;
    World::Current().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    // Capturing `this` is sound because the task stops running once its owner is gone.
    Scheduler::Current().CallAfter(*this, seconds, Clock::Game, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    _isKeptAcrossScenes = true;
}

Object* Object::Parent() const {
    // Null both for a detached object and for one directly below the world's root; `_parent` tells
    // the two apart.
    return _parent != nullptr && !_parent->_isWorldRoot ? _parent : nullptr;
}

void Object::SetParent(Object* parent) {
    if (parent == Parent()) return;
    for (const Object* above = parent; above != nullptr; above = above->Parent()) {
        if (above == this) throw std::invalid_argument("an object cannot be moved below itself");
    }

    // Read before the move, since afterwards these would be worked out against the new parent.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = _transform.Scale();
    const Vec3 parentScale = parent != nullptr ? parent->_transform.Scale() : Vec3(1);

    std::unique_ptr<Object> self = TakeFromParent();
    _parent = parent != nullptr ? parent : &World::Current().Root();
    _parent->_children.push_back(std::move(self));
    // Needed even if the setters follow: they return early when the local value happens to stay
    // the same, although the new parent changes the world values.
    _transform.MarkStale();
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    // World scale 6 under a parent of scale 2 gives local scale 3. If the parent is flat on some
    // axis, the local scale stays as it was, which avoids dividing by zero.
    if (parentScale.x * parentScale.y * parentScale.z != 0) _transform.SetLocalScale(scale / parentScale);
    ApplyActive();
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = Adopt(std::move(child));
    added.ApplyActive();
    return added;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->_transform.MarkStale();
    return *_children.emplace_back(std::move(child));
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = TakeFromParent();
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Larger
    // indices are clamped to the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    Object* next = nullptr;
    // An empty step stays here, so a leading or doubled slash has no effect.
    if (step.empty() || step == ".") {
        next = const_cast<Object*>(this);
    } else if (step == "..") {
        next = _parent;
    } else {
        const auto child = std::ranges::find_if(_children, [&](const auto& each) { return each->_name == step; });
        if (child != _children.end()) next = child->get();
    }
    // For "Body/Head" this looks up "Head" below "Body". Only the first child of a matching name
    // is followed.
    return next == nullptr || slash == std::string_view::npos ? next : next->FindChild(path.substr(slash + 1));
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    // On an inactive object the component just waits; `UpdateActive` collects it when the object
    // comes on.
    if (_isActive) World::Current().FollowObjects({&added});
    return added;
}

std::vector<Component*> Object::ComponentsBelow() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Object::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) child->CollectComponents(components);
}

void Object::ApplyActive() {
    std::vector<Component*> changed;
    UpdateActive(changed);
    if (!changed.empty()) World::Current().FollowObjects(std::move(changed));
}

void Object::UpdateActive(std::vector<Component*>& changed) {
    // Without a parent an object counts as off, which keeps detached trees dormant.
    const bool isActive = _isActiveSelf && _parent != nullptr && _parent->_isActive;
    // Nothing below can have changed either, so the walk ends here.
    if (isActive == _isActive) return;

    _isActive = isActive;
    for (const auto& component : _components) {
        // Never counted back down, so a sequence ends even if its host is on again by the next
        // check.
        if (!isActive) ++component->_switchOffCount;
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->UpdateActive(changed);
}

std::unique_ptr<Object> Object::TakeFromParent() {
    const auto place = PlaceOf(*this, _parent->_children);
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

}  // namespace engine
