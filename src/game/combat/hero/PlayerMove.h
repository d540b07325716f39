#pragma once

#include <optional>
#include <string_view>

#include "game/combat/units/Mover.h"

namespace engine {
class Body;
class Joystick;
}  // namespace engine

namespace game {

class IAnimatorHolder;
class IGetCurrentAttackLogic;

/// Turns the joystick into the hero's motion. While the stick is released the hero turns towards its next target.
class PlayerMove final : public Mover {
public:
    float StartSpeed = 5;  ///< Units per second at full deflection.

    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<IAnimatorHolder> animatorHolder, engine::Body& rigidbody,
              engine::Ref<engine::Collider> collider, engine::Ref<IGetCurrentAttackLogic> getCurrentAttackLogic);

    bool IsMoving() const { return _isMoving; }

    /// Either way the stick is let go.
    void EnableOrDisableJoystickControl(bool isEnabled);

private:
    void OnFrame(float deltaTime) override;
    void OnPhysicsStep(float deltaTime) override;

    bool IsSteerable() const { return canMove && joystick && _rigidbody; }
    std::optional<engine::Vec3> DirectionToTarget() const;
    void Turn(engine::Vec3 direction, float deltaTime);
    void StartRunning();
    void StopRunning();
    void PlayAnimation(std::string_view state) const;

    float turnSmoothTime = 0.1f;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Body> _rigidbody;
    engine::Ref<IGetCurrentAttackLogic> _getCurrentAttackLogic;
    engine::Ref<IAnimatorHolder> _animatorHolder;
    float _currentSpeed = 0;
    float turmSmoothVelocity = 0;
    bool _isHideTutorialMove = false;
    bool canMove = true;
    bool _isMoving = false;
    bool _controlByJoystick = false;  ///< The stick is outside its dead zone.
    engine::Vec3 _input{0};           ///< The velocity for the next physics step.
};

}  // namespace game
