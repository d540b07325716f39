/*
 * Gives the drone two abilities, flying for a set time and firing during a swing, on a shared base
 * that moves it. Both call Follow from DoUpdate, so the drone keeps up with its anchor whichever
 * of them plays. Prepare must run before either plays, as it finds the drone's data that Follow
 * and the shot use.
 */
#include "game/combat/abilities/DroneAbilities.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/combat/damage/Bullet.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/equipment/WeaponsHolder.h"
#include "game/combat/units/DroneMove.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/framework/helpers/TransformRotator.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {
namespace {

/// An ability that only the drone can have. Whatever else it does, the drone keeps following its anchor.
class IDroneAbility : public Ability {
public:
    using Ability::Ability;

    // Checks the unit's kind once, so that later accesses need no cast or null test. A wrong list
    // fails here, as the unit is prepared, rather than in the middle of a play.
    void Prepare() final {
        _droneData = dynamic_cast<DroneAIData*>(&Data());
        if (_droneData == nullptr) throw std::logic_error("a drone's ability is listed on a unit that is no drone");
    }

protected:
    DroneAIData& DroneData() const { return *_droneData; }

    /// One step, facing the enemy or else the way it flies.
    void Follow() const {
        // Compared with a squared length, so it stands for a step of 0.00001.
        constexpr float LeastSqrStep = 1e-10f;
        DroneMove& mover = _droneData->DroneMove();
        // Taken before the move, so that the step is the way actually flown and not the way to the
        // anchor.
        const engine::Vec3 oldPosition = mover.GetPosition();
        mover.TargetPosition = _droneData->DronePoint().Position();
        mover.MoveToTargetPosition();

        const engine::Vec3 step = mover.GetPosition() - oldPosition;
        // TryTurnToEnemy comes first because it does the turning; when it succeeds, the flight
        // direction is not used. A step of almost nothing has no direction to look along, so the
        // rotation is then left as it was.
        if (_droneData->TryTurnToEnemy() || engine::SqrLength(step) < LeastSqrStep) return;
        mover.TransformRotator().SetRotation(engine::LookRotation(step));
    }

private:
    DroneAIData* _droneData = nullptr;
};

class DroneMoveAbility final : public IDroneAbility {
public:
    DroneMoveAbility(const DroneMoveAbilityData& data, AbilityUnitAI& context) : IDroneAbility(context), _data(data) {}

    bool IsAvailable() override { return IsAlive(); }
    bool IsPlay() const override { return _waitTimeLogic.IsWait(); }
    void Clear(bool /*isUnitDestroyed*/) override { Data().TransformRotator().EndRotation(); }

    void Play() override {
        SetTrigger(_data.RunTriggerName);
        _waitTimeLogic.Restart(_data.WaitTime);
    }

    void DoUpdate(float delta) override {
        _waitTimeLogic.TryUpdateWait(delta);
        Follow();
    }

private:
    const DroneMoveAbilityData& _data;
    WaitTimeLogic _waitTimeLogic;
};

class DroneMoveAndAttackAbility final : public IDroneAbility {
public:
    DroneMoveAndAttackAbility(const DroneMoveAndAttackAbilityData& data, AbilityUnitAI& context)
        : IDroneAbility(context), _data(data) {}

    bool IsAvailable() override { return CanAttackOrRetarget(); }
    // Death ends the play without waiting for the animation. The driver then calls Clear, which
    // stops listening, so a swing cut short this way fires no shot afterwards.
    bool IsPlay() const override { return IsAlive() && IsSwinging(); }
    void DoUpdate(float /*delta*/) override { Follow(); }
    void Clear(bool /*isUnitDestroyed*/) override { StopSwing(); }

    void Play() override {
        StartSwing(_data.AttackTriggerName, _data.Cooldown, [this] { Shoot(); });
        DroneData().TryTurnToEnemy();
    }

private:
    void Shoot() const {
        DroneAIData& drone = DroneData();
        // The enemy may have moved since the swing began, so reach is tested again at the moment
        // of the shot. If it fails nothing is fired, though the cooldown has already started. The
        // dereference of Enemy below relies on this test being false when there is no enemy.
        if (!drone.IsNearEnemy()) return;
        drone.WeaponsHolder().CurrentWeapon()->StartAttackEffect();
        FireBullet(_data.BulletPrefab, drone.CenterPoint()->Position(), _data.TimeFlightBullet, drone,
                   *EnemyData().Enemy());
    }

    const DroneMoveAndAttackAbilityData& _data;
};

}  // namespace

void DroneMoveAbilityData::Describe(engine::Fields& fields) {
    fields.Required("RunTriggerName", RunTriggerName);
    fields.Optional("WaitTime", WaitTime);
}

std::unique_ptr<Ability> DroneMoveAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<DroneMoveAbility>(*this, context);
}

void DroneMoveAndAttackAbilityData::Describe(engine::Fields& fields) {
    fields.Required("BulletPrefab", BulletPrefab);
    fields.Optional("TimeFlightBullet", TimeFlightBullet);
    fields.Required("AttackTriggerName", AttackTriggerName);
    fields.Optional("Cooldown", Cooldown);
}

std::unique_ptr<Ability> DroneMoveAndAttackAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<DroneMoveAndAttackAbility>(*this, context);
}

}  // namespace game
