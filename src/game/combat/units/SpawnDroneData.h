/*
 * A plain bundle of spawn parameters in which every member has a default, so a caller fills in
 * just what it needs.
 */
#pragma once

#include "game/combat/equipment/WeaponList.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace game {

class Armor;
class Drone;

/// What drone to make, and where.
struct SpawnDroneData {
    engine::Template<Drone> Prefab{};
    engine::Vec3 SpawnPosition{0};
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::None;
    engine::Template<game::Armor> Armor{};
    WeaponList Weapons{};
};

}  // namespace game
