/*
 * Gives bosses and drones their concrete mover back from the base's general one.
 */
#include "game/combat/units/IAbilityUnitData.h"

#include "game/combat/units/DroneMove.h"
#include "game/combat/units/MoveAgent.h"

namespace game {

BossAIData::BossAIData(const Parts& parts, game::MoveAgent& moveAgent) : IAbilityUnitData(parts, moveAgent) {}

MoveAgent& BossAIData::MoveAgent() const {
    // The cast holds because the constructor accepts nothing but a `MoveAgent`.
    return static_cast<game::MoveAgent&>(Mover());
}

DroneAIData::DroneAIData(const Parts& parts, game::DroneMove& droneMove, engine::Transform& dronePoint)
    : IAbilityUnitData(parts, droneMove), _dronePoint(dronePoint) {}

DroneMove& DroneAIData::DroneMove() const {
    return static_cast<game::DroneMove&>(Mover());
}

}  // namespace game
