/*
 * Sells gear through one shared flow, in which the drone and the robot differ by buff asset and
 * placement name. Each `OnInit` passes its own pair to `InitGearSale`. The sale's state is not
 * stored here: it follows from whether the hero has the buff right now.
 */
#include "game/economy/kinds/GearSellingBuilding.h"

#include <utility>

#include "game/economy/kinds/RobotBuildingView.h"
#include "game/match/buffs/BuffController.h"

namespace game {

namespace {

constexpr const char* DronePlacement = "drone";
constexpr const char* RobotPlacement = "robot";

}  // namespace

void GearSellingBuilding::Describe(engine::Fields& fields) {
    BuffSellingBuilding::Describe(fields);
    fields.Required("_view", _view);
}

bool GearSellingBuilding::GetIsUnlocked() const {
    return IsBuilt() && !BuffController::Instance().HasBuff(*_gear);
}

void GearSellingBuilding::InitGearSale(const BuffAsset& gear, float startBuffTime, std::string placement) {
    // Set before the sale starts, because `GetIsUnlocked` dereferences `_gear`, which is null
    // until this point.
    _gear = &gear;
    InitSale(gear, startBuffTime, *_view, std::move(placement));
    InitHint();
}

void GearSellingBuilding::DoUpdate(float deltaTime) {
    BuffSellingBuilding::DoUpdate(deltaTime);
    _view->UpdateView(GetIsUnlocked(), Sale().HasEnough());
}

void DroneBuilding::OnInit() {
    Building::OnInit();
    InitGearSale(*Asset().BuffAsset, Asset().StartBuffTime, DronePlacement);
}

void RobotBuilding::OnInit() {
    Building::OnInit();
    InitGearSale(*Asset().BuffAsset, Asset().StartBuffTime, RobotPlacement);
}

}  // namespace game
