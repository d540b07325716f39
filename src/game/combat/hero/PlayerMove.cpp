/*
 * Reads the stick every frame and moves the body in the physics step, with `_input` and
 * `_controlByJoystick` carrying the result from one to the other. Turning happens in the frame,
 * towards the stick or, when it is released, towards a target that the attack logic offers.
 * Running starts and stops in the physics step, so `_isMoving` and the animation follow the actual
 * motion.
 */
#include "game/combat/hero/PlayerMove.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/canvas/Joystick.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "game/combat/equipment/AnimationNames.h"
#include "game/combat/equipment/IAnimatorHolder.h"
#include "game/combat/hero/PlayerAttackLogic.h"
#include "game/combat/units/ITargetData.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/tutorial/ShowMoveTutorialUI.h"

namespace game {
namespace {

constexpr float DeadZone = 0.1f;

}  // namespace

void PlayerMove::Describe(engine::Fields& fields) {
    fields.Optional("StartSpeed", StartSpeed);
    fields.Optional("turnSmoothTime", turnSmoothTime);
    fields.Optional("joystick", joystick);
}

void PlayerMove::Init(engine::Ref<IAnimatorHolder> animatorHolder, engine::Body& rigidbody,
                      engine::Ref<engine::Collider> collider,
                      engine::Ref<IGetCurrentAttackLogic> getCurrentAttackLogic) {
    _animatorHolder = animatorHolder;
    _rigidbody = rigidbody;
    _collider = collider;
    _getCurrentAttackLogic = getCurrentAttackLogic;
    _currentSpeed = StartSpeed;
    // Only logged: without a joystick `IsSteerable` stays false and the hero stands still.
    if (!joystick) engine::Log::Error("joystick is null");

    const auto followMode = [this](GameMode mode) { EnableOrDisableJoystickControl(mode == GameMode::Play); };
    Listen(GameModeManager::OnModeUpdated, followMode);
    // Applies the mode that is already set, since the listener only hears of later changes.
    followMode(GameModeManager::Mode());
}

void PlayerMove::EnableOrDisableJoystickControl(bool isEnabled) {
    if (joystick) joystick->Reset();
    _controlByJoystick = false;
    canMove = isEnabled;
    // Needed here, as the physics step returns early without control and would leave the run
    // animation on.
    if (!isEnabled) StopRunning();
}

void PlayerMove::OnFrame(float deltaTime) {
    if (!IsSteerable()) return;
    const engine::Vec3 stick(joystick->Horizontal(), 0, joystick->Vertical());
    _controlByJoystick = glm::length(stick) >= DeadZone;

    if (_controlByJoystick) {
        // Partial deflection gives partial speed: a stick at 0.5 and a speed of 5 make 2.5 units
        // per second, or 0.05 units in a step of 0.02 seconds.
        _input = stick * _currentSpeed;
        Turn(stick, deltaTime);
    } else if (const auto direction = DirectionToTarget()) {
        Turn(*direction, deltaTime);
    }
}

void PlayerMove::OnPhysicsStep(float deltaTime) {
    if (!IsSteerable()) return;
    if (_controlByJoystick) {
        _rigidbody->MovePosition(_rigidbody->Position() + _input * deltaTime);
        if (!_isMoving) StartRunning();
    } else if (_isMoving) {
        StopRunning();
    }
}

std::optional<engine::Vec3> PlayerMove::DirectionToTarget() const {
    const auto logic = _getCurrentAttackLogic->Logic();
    if (!logic->CanRotateUnitInIdle()) return std::nullopt;
    const AbstractAttackLogic::Targets targets = logic->TryGetPossibleTargets();
    if (targets.empty()) return std::nullopt;
    return engine::Normalized(targets.front()->PositionHolder().GetAttackPosition(GetPosition()) - GetPosition());
}

void PlayerMove::Turn(engine::Vec3 direction, float deltaTime) {
    const float yaw = engine::ToEuler(GetTransform().Rotation()).y;
    // The goal is the nearest equivalent angle, so the hero turns the short way: from a yaw of 350
    // to a direction of 10 the goal is 370, not 10. With x before z in `atan2`, forward along z is
    // 0 degrees.
    const float goal = yaw + engine::DeltaAngle(yaw, glm::degrees(std::atan2(direction.x, direction.z)));
    const float newYaw = engine::SmoothDamp(yaw, goal, turmSmoothVelocity, turnSmoothTime, deltaTime);
    GetTransform().SetRotation(engine::AngleAxis(newYaw, engine::Up));
}

void PlayerMove::StartRunning() {
    _isMoving = true;
    PlayAnimation(RunAnimName);
    // `std::exchange` returns the old flag, so the finger is hidden on the first run only.
    if (!std::exchange(_isHideTutorialMove, true)) ShowMoveTutorialUI::Instance().HideTutorialFinger();
}

void PlayerMove::StopRunning() {
    _isMoving = false;
    PlayAnimation(IdleAnimName);
}

void PlayerMove::PlayAnimation(std::string_view state) const {
    // `Init` can already play idle here when the mode is not `Play`, before the hero has its
    // equipment, so a missing animator is skipped.
    engine::Animator* animator = _animatorHolder ? _animatorHolder->GetAnimator() : nullptr;
    if (animator != nullptr) animator->Play(state);
}

}  // namespace game
