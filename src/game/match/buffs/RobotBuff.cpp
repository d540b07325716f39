/*
 * Puts the hero into a suit by swapping equipment and hit points, and ends once the hero's health
 * is dead. Activate fits the gear, settles the hit points, then starts saving and regeneration in
 * that order; Deactivate undoes the gear, the subscription and the regeneration. State().Value
 * carries the hit points from one activation to the next.
 */
#include "game/match/buffs/RobotBuff.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/save/BuffState.h"
#include "game/match/buffs/BuffController.h"

namespace game {

void RobotBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Required("Armor", Armor);
    fields.Optional("Weapons", Weapons);
    fields.Optional("SpawnEffect", SpawnEffect);
    fields.Optional("RegenData", RegenData);
    fields.Optional("DestroyEffect", DestroyEffect);
}

RobotBuff::RobotBuff(const RobotBuffAsset& asset, std::shared_ptr<BuffState> state)
    : Buff(asset, std::move(state)), _robotBuffAsset(asset) {}

bool RobotBuff::IsFinished() const {
    return Hero().Data()->Health().IsDie();
}

void RobotBuff::Activate() {
    // Deactivate of a robot buff empties the buff equipment, so earlier buffs must end before this
    // one fills it.
    BuffController::Instance().EndAllPlayerBuffs();
    UpgradeController::Instance().SetBuffEquip(_robotBuffAsset.Armor, _robotBuffAsset.Weapons);

    Health& health = Hero().Data()->Health();
    // Zero or less marks a fresh suit, which records the health found after the gear change. A
    // positive value, say 35, is put back into the health instead.
    if (State().Value <= 0) {
        State().Value = health.CurrentHp();
    } else {
        health.Respawn(State().Value);
    }
    _playerDamaged = SaveHitPointsAfterHits(health);
    Hero().PlayBuffEffect(_robotBuffAsset.SpawnEffect, false);
    StartRegen();
}

void RobotBuff::Deactivate() {
    UpgradeController::Instance().SetBuffEquip(nullptr, {});
    _playerDamaged.End();
    Hero().HealthRegenLogics().Remove(_healthRegenLogic);
    Hero().PlayBuffEffect(_robotBuffAsset.DestroyEffect, false);
}

void RobotBuff::StartRegen() {
    const float ticksToMend = _robotBuffAsset.RegenData.RegenCount;
    if (ticksToMend <= 0) return;
    RegenData regen = _robotBuffAsset.RegenData;
    // The asset counts ticks, but the logic gets hit points per tick: armour of 200 with 10 ticks
    // gives 20. The change is made on a copy because the asset is shared, and the check above
    // rules out dividing by zero.
    regen.RegenCount = _robotBuffAsset.Armor->Hp() / ticksToMend;

    Player& hero = Hero();
    _healthRegenLogic.Init(hero.Data()->Health(), hero.Data(), regen, *this, hero.ShowHealPoint());
    hero.HealthRegenLogics().Add(_healthRegenLogic);
}

}  // namespace game
