/*
 * Turns a finger's drag, or the steering keys while no finger is down, into a direction. A press
 * sets the origin, drags measure their offset from it, and a release centres the stick, so a drag
 * without a press before it is ignored. Direction reads that shared state on demand, while the
 * base and handle only display it.
 */
#include "engine/canvas/Joystick.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Input.h"
#include "engine/content/Fields.h"

namespace engine {

namespace {

/// The sine of 22.5 degrees, so that snapping both axes gives eight directions of equal width.
constexpr float SnapShare = 0.3827f;

float Snapped(float value, float length) {
    // For a deflection of (0.9, 0.3) the length is about 0.95 and the threshold 0.36, so x snaps
    // to 1 and y to 0. A centred stick gives 0, because the comparison is strict.
    return std::abs(value) > SnapShare * length ? std::copysign(1.0f, value) : 0;
}

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields.Optional("base", _base);
    fields.Optional("handle", _handle);
    fields.Optional("radius", _radius);
    fields.Optional("snapX", _snapX);
    fields.Optional("snapY", _snapY);
}

Vec2 Joystick::Direction() const {
    const Vec2 deflection = Deflection();
    const float length = glm::length(deflection);
    return {_snapX ? Snapped(deflection.x, length) : deflection.x,
            _snapY ? Snapped(deflection.y, length) : deflection.y};
}

void Joystick::Reset() {
    _fingerDeflection = Vec2(0);
    ShowDeflection();
}

void Joystick::OnPress(Vec2 point) {
    _isHeld = true;
    _origin = point;
    Reset();
}

void Joystick::OnDrag(Vec2 point) {
    if (!_isHeld) return;
    const Vec2 offset = point - _origin;
    // The larger divisor caps the length at 1: with a reach of 60, an offset of 30 pixels gives
    // 0.5 and one of 120 gives 1.
    _fingerDeflection = offset / glm::max(Reach(), glm::length(offset));
    ShowDeflection();
}

void Joystick::OnRelease(bool /*isTap*/) {
    _isHeld = false;
    Reset();
}

float Joystick::Reach() const {
    return _radius * Canvas::ScreenScale();
}

void Joystick::OnFrame(float /*deltaTime*/) {
    if (_base) _base->Owner().SetActive(_isHeld);
}

void Joystick::OnSwitchedOff() {
    OnRelease(false);
}

Vec2 Joystick::Deflection() const {
    return _isHeld ? _fingerDeflection : Input::Current().KeyDirection();
}

void Joystick::ShowDeflection() {
    if (_base && _isHeld) _base->SetPosition(Vec3(_origin, 0));
    if (_handle) _handle->SetLocalPosition(Vec3(_fingerDeflection * _radius, 0));
}

}  // namespace engine
