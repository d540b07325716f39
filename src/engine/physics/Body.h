#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Lets the physics move an object, in the shape of the first solid collider on it or below it. It never turns it.
///
/// A kinematic body is moved by game code alone. A walker goes where `MovePosition` says as far as the ground allows:
/// it slides along walls, climbs ramps and falls off edges. Any other body flies, bounces and comes to rest.
///
/// Writing the transform's position warps a body: no sweep, no leftover velocity, no in-between frame.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    /// Turning kinematic takes away all velocity.
    void SetKinematic(bool isKinematic);

    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Velocity() const { return _velocity; }

    /// For `OnPhysicsStep`: the body gets there within this step, unless something is in the way.
    void MovePosition(Vec3 position);

    /// Changes the velocity by `impulse` / mass with the next physics step.
    void AddImpulse(Vec3 impulse);

    /// Acts for the length of one physics step.
    void AddForce(Vec3 force);

    /// A force away from `center` that falls from `force` there to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

private:
    friend class Simulation;

    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    bool _isKinematic = false;
    bool _isWalker = false;
    float _mass = 1;
    float _friction = 0.6f;
    float _bounce = 0;

    Ref<Collider> _shape;  ///< Looked for when it is switched on.
    Vec3 _velocity{0};
    Vec3 _impulse{0};
    Vec3 _move{0};
    std::optional<Vec3> _leftAt;  ///< Where the last step put it; found anywhere else, it was warped.
    bool _isGrounded = false;
    bool _isOn = false;
};

}  // namespace engine
