/*
 * Caches world values lazily. Setters store local values and mark the subtree stale; a getter then
 * refreshes on demand, bringing the parents up to date on the way.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Component.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (_isStale) Refresh();
    return _rotation;
}

Vec3 Transform::Scale() const {
    if (_isStale) Refresh();
    return _scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn back
    // out.
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    return Vec3(Matrix() * glm::vec4(localPoint, 1));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Transform* parent = Parent();
    // Parents are undone first, then this transform's offset, turn and scale. With position 10,
    // scale 2 and no turn or parent, world 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = _localScale[axis] != 0 ? point[axis] / _localScale[axis] : 0;
    return point;
}

const Transform* Transform::Parent() const {
    const Object* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::MarkStale() {
    // Everything below a stale transform is stale already, so the walk can stop.
    if (_isStale) return;
    _isStale = true;
    for (const auto& child : _owner.Children()) child->GetTransform().MarkStale();
}

void Transform::Refresh() const {
    _matrix = glm::mat4_cast(_localRotation);
    // Scaling the columns applies scale before rotation.
    for (int axis = 0; axis < 3; ++axis) _matrix[axis] *= _localScale[axis];
    _matrix[3] = glm::vec4(_localPosition, 1);
    _rotation = _localRotation;
    _scale = _localScale;

    if (const Transform* parent = Parent()) {
        // `Matrix()` must come first: it refreshes the parent, whose cached rotation and scale are
        // then read directly.
        _matrix = parent->Matrix() * _matrix;
        _rotation = parent->_rotation * _rotation;
        _scale *= parent->_scale;
    }
    ++_revision;
    _isStale = false;
}

}  // namespace engine
