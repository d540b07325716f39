#pragma once

#include <string>

#include "game/economy/buildings/Building.h"
#include "game/economy/kinds/BuffSellingBuilding.h"
#include "game/framework/save/BuildingState.h"
#include "game/match/buffs/DroneBuff.h"
#include "game/match/buffs/RobotBuff.h"

namespace game {

class RobotBuildingView;

/// Sells a piece of gear that the hero keeps until it is destroyed, and is closed for as long as the hero has it.
class GearSellingBuilding : public BuffSellingBuilding {
public:
    void Describe(engine::Fields& fields) override;
    bool GetIsUnlocked() const final;

protected:
    void InitGearSale(const BuffAsset& gear, float startBuffTime, std::string placement);

private:
    void DoUpdate(float deltaTime) final;

    engine::Ref<RobotBuildingView> _view;
    const BuffAsset* _gear = nullptr;
};

/// Configures a `DroneBuilding`.
class DroneBuildingAsset final : public BuffSellingBuildingAsset<DroneBuffAsset> {};

/// Sells the drone.
class DroneBuilding final : public Building<DroneBuildingState, DroneBuildingAsset, GearSellingBuilding> {
private:
    void OnInit() override;
};

/// Configures a `RobotBuilding`.
class RobotBuildingAsset final : public BuffSellingBuildingAsset<RobotBuffAsset> {};

/// Sells the robot suit.
class RobotBuilding final : public Building<RobotBuildingState, RobotBuildingAsset, GearSellingBuilding> {
private:
    void OnInit() override;
};

}  // namespace game
