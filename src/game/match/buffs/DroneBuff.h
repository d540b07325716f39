#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/health/ICanRegen.h"
#include "game/combat/health/RegenData.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace game {

class Armor;
class Drone;
class Weapon;

/// The hero's drone and its gear.
class DroneBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<Drone> Prefab;
    engine::Template<game::Armor> Armor;
    std::vector<engine::Template<Weapon>> Weapons;
    game::RegenData RegenData;
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::None;
};

/// Gives the hero a drone, until it is shot down. Its record keeps the drone's hit points.
class DroneBuff final : public Buff, public ICanRegen {
public:
    DroneBuff(const DroneBuffAsset& asset, std::shared_ptr<BuffState> state);

    bool IsFinished() const override;
    void Activate() override;
    void Deactivate() override;
    bool CanRegen() const override { return true; }

private:
    const DroneBuffAsset& _droneBuffAsset;
    HealthRegenLogic _healthRegenLogic;
    engine::Ref<Drone> _drone;
    engine::Subscription _droneDamaged;
};

}  // namespace game
