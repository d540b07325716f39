/*
 * Holds what game code asks of a physics object, such as moves, impulses and being kinematic,
 * where Simulation can reach it as a friend. Switching on or off and SetKinematic tell Simulation
 * whether the body is to be moved.
 */
#include "engine/physics/Body.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

namespace engine {

namespace {

Collider* FirstSolidBelow(const Object& object) {
    for (Collider* collider : object.FindAllInChildren<Collider>()) {
        if (!collider->IsTrigger()) return collider;
    }
    return nullptr;
}

}  // namespace

void Body::Describe(Fields& fields) {
    fields.Optional("kinematic", _isKinematic);
    fields.Optional("walker", _isWalker);
    fields.Optional("mass", _mass);
    fields.Optional("friction", _friction);
    fields.Optional("bounce", _bounce);
}

void Body::Check(Mistakes& mistakes) const {
    if (_mass <= 0) mistakes.Add(Source(), "a body's mass must be above 0");
    if (!_isKinematic && FirstSolidBelow(Owner()) == nullptr) {
        mistakes.Add(Source(), "a body that is not kinematic needs a solid collider, or it falls for ever");
    }
}

void Body::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    // A waiting impulse or move goes too, so none is left over when the body stops being
    // kinematic.
    if (isKinematic) _velocity = _impulse = _move = Vec3(0);
    // While switched off only the flag changes; OnSwitchedOn passes it on later.
    if (_isOn) Simulation::Current().SetMoving(*this, !isKinematic);
}

void Body::MovePosition(Vec3 position) {
    if (_isKinematic) return GetTransform().SetPosition(position);
    // Kept as an offset from the present position. A second call replaces the first instead of
    // adding to it.
    _move = position - Position();
}

void Body::AddImpulse(Vec3 impulse) {
    if (!_isKinematic) _impulse += impulse;
}

void Body::AddForce(Vec3 force) {
    AddImpulse(force * Time::PhysicsStep);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius) {
    const Vec3 away = Position() - center;
    const float distance = glm::length(away);
    // This also catches a radius of 0, by which the line below would divide.
    if (distance >= radius) return;
    // At the very centre there is no direction, so the push goes up. At distance 1 of a radius of
    // 4, three quarters of the force are left.
    AddForce((distance > 0 ? away / distance : Up) * force * (1 - distance / radius));
}

void Body::OnSwitchedOn() {
    _isOn = true;
    // Looked for only here, so a collider added later counts from the next time the body is
    // switched on.
    _shape = FirstSolidBelow(Owner());
    Simulation::Current().SetMoving(*this, !_isKinematic);
}

void Body::OnSwitchedOff() {
    _isOn = false;
    _velocity = Vec3(0);
    Simulation::Current().SetMoving(*this, false);
}

}  // namespace engine
