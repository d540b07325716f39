#pragma once

#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/hero/PointsHolder.h"
#include "game/combat/units/Unit.h"

namespace engine {
class AnimatorController;
class Body;
}  // namespace engine

namespace game {

class PickUpCollector;
class PlayerAttack;
class PlayerMove;
class ReturnToFloorController;

/// The hero: the one unit that the player steers.
class Player final : public Unit {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Once, after the equipment tiers and the unit registry are ready.
    void Init();

    engine::Ref<engine::Transform> ShowHealPoint() const { return _showHealPoint; }
    engine::Ref<engine::Transform> HealEffectPoint() const { return _healEffectPoint; }
    engine::Ref<PickUpCollector> Collector() const { return _collector; }
    HealthRegenList& HealthRegenLogics() { return _healthRegenLogics; }
    engine::Vec3 WorldPosition() const { return GetTransform().Position(); }
    bool IsMoving() const;

    /// Hands out the anchors for drones in turn; the hero's own transform when it has none.
    engine::Transform& DronePoint();

    /// The weapon goes before the hero's own ones; an empty one takes it away again.
    void SetBonusWeapon(engine::Template<Weapon> weapon);

    void EnableOrDisableJoystickControl(bool isEnabled);
    void SetParent(engine::Ref<engine::Transform> parent);
    void MoveToPoint(const engine::Transform& point);

    void AttackAnim() override;
    void EndAttackAnim() override;
    void UpdateCollider(bool isEnabled) override;

private:
    void OnFrame(float deltaTime) override { _healthRegenLogics.DoUpdate(deltaTime); }
    void InitArmorAndWeaponLogic() override;

    engine::Animator& Animator() const;
    void SetArmorAndWeapon();
    engine::Sequence BootRobot();
    void PlayRunOrIdle();
    void Die();
    void ReviveOutOfRobot();
    void Respawn();

    engine::Ref<engine::Body> _rigidbody;
    engine::Ref<ReturnToFloorController> returnToFloorController;
    engine::Ref<PlayerMove> playerMove;
    engine::Ref<PickUpCollector> _collector;
    engine::Ref<PlayerAttack> _playerAttack;
    CloneTargetType _cloneTargetType = CloneTargetType::None;
    engine::Ref<engine::Transform> _showHealPoint;
    engine::Ref<engine::Transform> _healEffectPoint;
    PointsHolder _dronePoints;
    const engine::AnimatorController* _runtimeAnimatorController = nullptr;
    const engine::AnimatorController* _robotAnimatorController = nullptr;
    engine::Template<Weapon> _bonusWeapon;
    HealthRegenList _healthRegenLogics;
};

}  // namespace game
