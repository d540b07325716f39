/*
 * Turns a collider's settings and its object's transform into a volume in the world, worked out
 * anew at each call. The base class places the centre and rotation and tells Simulation whether
 * the collider is present; each shape adds its own extent. A collider is present only while it is
 * both switched on and enabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Simulation.h"

namespace engine {

namespace {

/// A shape that is scaled to nothing keeps this much, because the collision tests divide by its size.
constexpr float SmallestSize = 0.001f;

}  // namespace

void Collider::Describe(Fields& fields) {
    fields.Optional("center", _center);
    fields.Optional("layer", _layer);
    fields.Optional("trigger", _isTrigger);
    fields.Optional("enabled", _isEnabled);
    fields.Optional("baked", _isBaked);
}

void Collider::Check(Mistakes& mistakes) const {
    if (!PhysicsSettings::Current().Knows(_layer)) mistakes.Add(Source(), "unknown physics layer '{}'", _layer);
}

void Collider::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // While switched off the wish is just remembered, and OnSwitchedOn hands it over.
    if (_isOn) Simulation::Current().SetPresent(*this, isEnabled);
}

Volume Collider::Centered() const {
    // Sizes stay at their defaults here, for the shape to fill in.
    return {.center = GetTransform().ToWorld(_center), .rotation = GetTransform().Rotation()};
}

void Collider::OnSwitchedOn() {
    _isOn = true;
    Simulation::Current().SetPresent(*this, _isEnabled);
}

void Collider::OnSwitchedOff() {
    _isOn = false;
    Simulation::Current().SetPresent(*this, false);
}

void BoxCollider::Describe(Fields& fields) {
    // The shared fields, such as centre and layer, are read by the base class and would be ignored
    // without this call.
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

Volume BoxCollider::WorldVolume() const {
    Volume volume = Centered();
    // Half the edge on each axis. A mirrored scale is negative, hence the absolute value: size 2
    // at scale -3 gives 3.
    volume.halfCore = glm::max(glm::abs(_size * GetTransform().Scale()) / 2.0f, SmallestSize);
    return volume;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(GetTransform().Scale());
    Volume volume = Centered();
    // A sphere stays round under an uneven scale and follows the largest axis: radius 0.5 at scale
    // (1, 2, 1) becomes 1.
    volume.radius = std::max(_radius * std::max({scale.x, scale.y, scale.z}), SmallestSize);
    return volume;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(GetTransform().Scale());
    Volume volume = Centered();
    volume.radius = std::max(_radius * std::max(scale.x, scale.z), SmallestSize);
    // The height includes the round ends, so the core is what remains between their centres:
    // height 2 with radius 0.5 leaves 1 - 0.5 = 0.5 each way. If the height is less than twice the
    // radius, the core is 0 and the capsule becomes a sphere.
    volume.halfCore.y = std::max(_height * scale.y / 2 - volume.radius, 0.0f);
    return volume;
}

}  // namespace engine
