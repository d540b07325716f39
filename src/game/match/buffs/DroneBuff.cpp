/*
 * Spawns the hero's drone and lasts as long as the drone does, not for a set time. The record's
 * Value links one session to the next: Activate spawns the drone with it, and a subscription keeps
 * it up to date after hits.
 */
#include "game/match/buffs/DroneBuff.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/Drone.h"
#include "game/combat/units/SpawnDroneData.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/save/BuffState.h"

namespace game {

void DroneBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Required("Prefab", Prefab);
    fields.Required("Armor", Armor);
    fields.Optional("Weapons", Weapons);
    fields.Optional("RegenData", RegenData);
    fields.Optional("TeleportDestinationType", TeleportDestinationType);
}

DroneBuff::DroneBuff(const DroneBuffAsset& asset, std::shared_ptr<BuffState> state)
    : Buff(asset, std::move(state)), _droneBuffAsset(asset) {}

bool DroneBuff::IsFinished() const {
    // An empty ref counts as finished too, so the buff also ends when there is no drone left to
    // ask.
    return !_drone || _drone->Data()->Health().IsDie();
}

void DroneBuff::Activate() {
    const SpawnDroneData data{.Prefab = _droneBuffAsset.Prefab,
                              .SpawnPosition = Hero().WorldPosition(),
                              .Armor = _droneBuffAsset.Armor,
                              .Weapons = _droneBuffAsset.Weapons};
    // A value of 0 or less holds no hit points to restore, so the armor's are used. With an armor
    // of 200, 0 becomes 200, while a saved 80 stays 80.
    if (State().Value <= 0) State().Value = data.Armor->Hp();
    _drone = CloneFactory::CreateDrone(data, State().Value);

    Health& health = _drone->Data()->Health();
    _droneDamaged = SaveHitPointsAfterHits(health);
    _healthRegenLogic.Init(health, _drone->Data(), _droneBuffAsset.RegenData, *this);
    _drone->HealthRegenLogics().Add(_healthRegenLogic);
}

void DroneBuff::Deactivate() {
    _droneDamaged.End();
    // The regen logic is removed while _drone still leads to the drone; clearing the ref first
    // would leave it registered.
    if (_drone) _drone->HealthRegenLogics().Remove(_healthRegenLogic);
    _drone = nullptr;
}

}  // namespace game
