/*
 * Blends from the rotation held when a turn is requested to the requested one, advancing a
 * progress value from 0 each frame until it reaches 1.
 */
#include "game/framework/helpers/TransformRotator.h"

#include "engine/content/Fields.h"

namespace game {

void TransformRotator::Describe(engine::Fields& fields) {
    fields.Required("_speed", _speed);
}

void TransformRotator::SetRotation(engine::Quat rotation) {
    // Taken from the current pose, so a request in the middle of a turn goes on from there without
    // a jump.
    _oldRotation = GetTransform().Rotation();
    _newRotation = rotation;
    _progress = 0;
    _isRotate = true;
}

void TransformRotator::OnFrame(float deltaTime) {
    if (!_isRotate) return;
    // At a speed of 2 a turn takes half a second, whether it spans 10 degrees or 180.
    _progress += _speed * deltaTime;
    GetTransform().SetRotation(engine::Slerp(_oldRotation, _newRotation, _progress));
    if (_progress >= 1) EndRotation();
}

}  // namespace game
