#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "game/economy/buildings/Building.h"
#include "game/framework/save/BuildingState.h"

namespace game {

class PlayerChecker;
class TwoPointsMovement;

/// Configures a `MoveDoorsBuilding`.
class MoveDoorsBuildingAsset final : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    float MoveTime = 0;  ///< For a full stroke.
    engine::Curve MoveCurve;
};

/// Holds its doors open while the hero stands in its zone.
class MoveDoorsBuilding final : public Building<MoveDoorsBuildingState, MoveDoorsBuildingAsset> {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnPlayerEnter();
    void OnPlayerExit();

    engine::Ref<PlayerChecker> _playerChecker;
    std::vector<engine::Ref<TwoPointsMovement>> _doors;
};

}  // namespace game
