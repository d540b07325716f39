/*
 * Sets the drone up as a fighter on the player's side and runs its regeneration each frame. `Init`
 * builds the parts in order: health, then the mover, then the combat data that refers to both.
 */
#include "game/combat/units/Drone.h"

#include "engine/content/Fields.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/DroneMove.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"

namespace game {

void Drone::Describe(engine::Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Required("_droneMove", _droneMove);
}

void Drone::Init(CloneTargetType cloneTargetType, TeleportDestinationType teleportDestinationType,
                 engine::Template<Armor> armor, const WeaponList& weapons, double killReward) {
    const auto health = CreateHealth(CloneFactory::CreateDroneHealthBar(_healthBarPoint, false), BarKind::Plain);
    // Death takes the drone out of play first, then leaves the body for the configured time.
    Listen(health->OnDie, [this](ITargetData*) {
        Unregister();
        LeaveAsCorpse(Facade::Settings().DroneDieTime);
    });

    // The mover needs the collider to give attackers the closest point on it.
    _droneMove->Init(_collider);
    const FighterData::Parts parts{
        health, _armorAndWeaponLogic, teleportDestinationType, CloneSide::Player, cloneTargetType, killReward};
    engine::Transform& anchor = GameController::Instance().Player().DronePoint();
    SetUp(std::make_shared<DroneAIData>(parts, *_droneMove, anchor), armor, weapons);
}

DroneAIData& Drone::AIData() const {
    // The cast relies on `Init` having supplied a `DroneAIData`, so call this only afterwards.
    return static_cast<DroneAIData&>(*_data);
}

void Drone::OnFrame(float deltaTime) {
    AbilityUnit::OnFrame(deltaTime);
    _healthRegenLogics.DoUpdate(deltaTime);
}

}  // namespace game
