#pragma once

#include <optional>
#include <string>

#include "game/economy/buildings/Building.h"
#include "game/economy/kinds/BuffSellingBuilding.h"
#include "game/economy/kinds/SaleView.h"
#include "game/framework/save/BuildingState.h"
#include "game/match/buffs/CloneBuff.h"

namespace game {

/// Configures a `CloneBuffBuilding`.
class CloneBuffBuildingAsset final : public BuffSellingBuildingAsset<CloneBuffAsset> {};

/// The sign of a `CloneBuffBuilding`: the price, or how long its buff still runs.
class CloneBuffBuildingView final : public SaleView {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateView(bool canBuff, bool hasItems, bool isActiveCurrentBuff, const std::string& timeText);

private:
    engine::Ref<engine::Text> _timeText;
};

/// Sells the buff that makes new clones stronger. It is locked while any such buff runs.
class CloneBuffBuilding final : public Building<CloneBuffBuildingState, CloneBuffBuildingAsset, BuffSellingBuilding> {
public:
    void Describe(engine::Fields& fields) override;
    bool GetIsUnlocked() const override { return IsBuilt() && !State().Locked; }

    void UpdateLocked(bool isLocked) { State().Locked = isLocked; }

private:
    void OnInit() override;
    void DoUpdate(float deltaTime) override;
    void UpdateLock();

    /// Nothing when the save has no record of its buff.
    std::optional<float> BuffTimeLeft() const;

    engine::Ref<CloneBuffBuildingView> _view;
};

}  // namespace game
