/*
 * Implements a boss's plain blow, the death animation and a timed wait, and builds each from its
 * authored record. They differ in what ends them: the blow lasts as long as its swing, death as
 * long as the unit is dead, and the wait until its timer has run out. That matters because the
 * driver looks for another ability only after the current one ends.
 */
#include "game/combat/abilities/BasicAbilities.h"

#include "engine/content/Fields.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {
namespace {

class AttackAbility final : public IBossAbility {
public:
    AttackAbility(const AttackAbilityData& data, AbilityUnitAI& context) : IBossAbility(context), _data(data) {}

    bool IsAvailable() override { return CanAttackOrRetarget(); }
    bool IsPlay() const override { return IsSwinging(); }
    void Clear(bool /*isUnitDestroyed*/) override { StopSwing(); }

    void Play() override {
        // StrikeEnemy waits for the animation's blow; Play itself only starts the swing and turns
        // the boss.
        StartSwing(_data.TriggerName, _data.Cooldown, [this] { BossData().StrikeEnemy(); });
        BossData().TryTurnToEnemy();
    }

private:
    const AttackAbilityData& _data;
};

class DieAbility final : public Ability {
public:
    DieAbility(const DieAbilityData& data, AbilityUnitAI& context) : Ability(context), _data(data) {}

    bool IsAvailable() override { return !IsAlive(); }
    // The same test as IsAvailable, so death keeps its hold on the unit and would let go only if
    // the unit came back to life.
    bool IsPlay() const override { return !IsAlive(); }
    void Play() override { SetTrigger(_data.TriggerName); }

private:
    const DieAbilityData& _data;
};

class WaitAbility final : public Ability {
public:
    WaitAbility(const WaitAbilityData& data, AbilityUnitAI& context) : Ability(context), _data(data) {}

    bool IsAvailable() override { return true; }
    bool IsPlay() const override { return _waitTimeLogic.IsWait(); }

    void Play() override {
        SetTrigger(_data.TriggerName);
        // The wait also sets how soon the unit can react: with a WaitTime of 0.5, the other
        // abilities are not asked again for about half a second.
        _waitTimeLogic.Restart(_data.WaitTime);
    }

    void DoUpdate(float delta) override {
        _waitTimeLogic.TryUpdateWait(delta);
        // Follows the hero's current position each frame, whoever the unit's enemy is.
        Data().TryTurnTo(GameController::Instance().Player().WorldPosition());
    }

private:
    const WaitAbilityData& _data;
    WaitTimeLogic _waitTimeLogic;
};

}  // namespace

void AttackAbilityData::Describe(engine::Fields& fields) {
    fields.Required("TriggerName", TriggerName);
    fields.Optional("Cooldown", Cooldown);
}

std::unique_ptr<Ability> AttackAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<AttackAbility>(*this, context);
}

void DieAbilityData::Describe(engine::Fields& fields) {
    fields.Required("TriggerName", TriggerName);
}

std::unique_ptr<Ability> DieAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<DieAbility>(*this, context);
}

void WaitAbilityData::Describe(engine::Fields& fields) {
    fields.Required("TriggerName", TriggerName);
    fields.Optional("WaitTime", WaitTime);
}

std::unique_ptr<Ability> WaitAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<WaitAbility>(*this, context);
}

}  // namespace game
