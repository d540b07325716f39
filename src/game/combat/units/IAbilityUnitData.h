#pragma once

#include "game/combat/units/FighterData.h"

namespace game {

class DroneMove;
class MoveAgent;

/// A unit as its abilities see it.
class IAbilityUnitData : public FighterData {
protected:
    using FighterData::FighterData;
};

/// A boss as a combatant.
class BossAIData final : public IAbilityUnitData {
public:
    BossAIData(const Parts& parts, game::MoveAgent& moveAgent);

    game::MoveAgent& MoveAgent() const;
};

/// The hero's drone as a combatant.
class DroneAIData final : public IAbilityUnitData {
public:
    DroneAIData(const Parts& parts, game::DroneMove& droneMove, engine::Transform& dronePoint);

    game::DroneMove& DroneMove() const;

    /// The anchor beside the hero that the drone follows.
    engine::Transform& DronePoint() const { return *_dronePoint; }

    bool IsDrone() const override { return true; }

private:
    engine::Ref<engine::Transform> _dronePoint;
};

}  // namespace game
