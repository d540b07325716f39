#include "game/economy/places/BuyManager.h"

#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/kinds/ChangeCostLogic.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/save/BuildingState.h"
#include "game/framework/save/GameStateManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

namespace {

void Complete(const BuildingAsset& asset, BuildingPlaceState& state) {
    state.IsBuilt = true;
    BuyManager::OnBuyBuilding.Raise(asset);
    ProxyAnalytics::SendObjectPurchased(asset.Id, asset.Cost.Count);
}

void Give(const PlayerBuffAsset& asset) {
    BuffController::Instance().AddBuff(asset);
    StatisticController::Instance().AddBuff(asset);
}

}  // namespace

bool BuyManager::TryBuy(const BuildingAsset& asset, BuildingPlaceState& state) {
    if (state.IsBuilt || state.LeftBuildCount > 0) return false;
    Complete(asset, state);
    return true;
}

bool BuyManager::TryForceBuy(const BuildingAsset& asset) {
    const auto state = GameStateManager::TryGetBuildingState(asset.Id, asset.SaveBuildingType);
    if (!state || state->BuildingPlaceState.IsBuilt) return false;
    Complete(asset, state->BuildingPlaceState);
    return true;
}

bool BuyManager::CanBuy(const PlayerBuffAsset& asset) {
    // A potion's record in the match counts only while its time runs. A potion ended early (by the robot suit) leaves
    // its record behind, and records go only when another buff of the match ends, so counting every record could lock
    // the bar for the rest of the match.
    const auto record = Facade::State().MatchState.BuffsState.TryGet(asset.Id);
    if (record && record->EndTime > TimeManager::Timestamp()) return false;

    // The robot suit takes no potion: without this, the coins would go and the potion would run inside the suit.
    const BuffController& buffs = BuffController::Instance();
    return !buffs.HasPlayerBuff() && buffs.CanAddBuff(asset);
}

bool BuyManager::TryBuy(const PlayerBuffAsset& asset, const ChangeCostLogic& costLogic) {
    const ItemInstance cost = costLogic.CurrentCost();  // A copy: counting the buff may change the price.
    if (!CanBuy(asset) || !InventoryManager::HasEnough(cost)) return false;

    InventoryManager::Withdraw(cost);
    Give(asset);
    ProxyAnalytics::SendGemsSpend(asset.Id, cost.Count);
    OnBuyPlayerBuff.Raise(asset);
    return true;
}

void BuyManager::ForceBuy(const PlayerBuffAsset& asset) {
    if (!CanBuy(asset)) return;
    Give(asset);
    OnBuyPlayerBuff.Raise(asset);
}

}  // namespace game
