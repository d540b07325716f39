#pragma once

#include <string>

#include "game/economy/buildings/Building.h"
#include "game/economy/kinds/BuffSellingBuilding.h"
#include "game/framework/save/BuildingState.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

class RobotBuildingView;

/// Configures a `BuffBuilding`.
class BuffBuildingAsset final : public BuffSellingBuildingAsset<game::BuffAsset> {};

/// Sells a buff of any kind, whenever the hero could take it.
class BuffBuilding final : public Building<BuffBuildingState, BuffBuildingAsset, BuffSellingBuilding> {
public:
    void Describe(engine::Fields& fields) override;
    bool GetIsUnlocked() const override { return IsBuilt() && _isBuffReady; }

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void UpdateView();
    void UpdateIsBuffReady();

    engine::Ref<RobotBuildingView> _view;
    std::string _placement = DefaultPlacement;
    bool _isBuffReady = false;
};

}  // namespace game
