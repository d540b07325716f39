/*
 * Connects the price, the zone, the pause and the purchase of a building that sells a buff. A
 * derived class calls `InitSale` with its asset and view while it initialises. On each update the
 * pause advances first, so the purchase logic sees its current state.
 */
#include "game/economy/kinds/BuffSellingBuilding.h"

#include <utility>

#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/kinds/SaleView.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

void BuffSellingBuilding::Describe(engine::Fields& fields) {
    AbstractBuilding::Describe(fields);
    fields.Optional("_delayStartBuyBuffAfterBuilding", _delayStartBuyBuffAfterBuilding);
    _sale.DescribeZones(fields);
}

void BuffSellingBuilding::InitSale(const BuffAsset& buffAsset, float startBuffTime, SaleView& view,
                                   std::string placement) {
    // Comes before the price, which gets the same view and may send it a cost at once.
    view.Init({*this, _sale.Stay()});
    _sale.Price().Init(buffAsset.UnlockGeneralCostConditionData, buffAsset.StartCost, buffAsset.Cost, view);

    const auto canStartBuyBuff = [this] { return CanStartBuyBuff(); };
    // The callback holds `this`, which is fine for a logic that is itself a member of the
    // building.
    _buyBuffLogic.Init(buffAsset, startBuffTime, canStartBuyBuff, GetTransform(), std::move(placement));
    Listen(_sale.Zone().OnPlayerEnter, [this] { _pause.OnPlayerEnter(); });
}

void BuffSellingBuilding::InitHint() {
    _sale.InitHint(*this, Asset().Sprite, [this] { return _buyBuffLogic.CanShowBaseInfo(); });
}

void BuffSellingBuilding::OnBuildingComplete() {
    AbstractBuilding::OnBuildingComplete();
    // Until this pause is over, `CanStartBuyBuff` keeps the stay from leading to a purchase.
    _pause.Start(_delayStartBuyBuffAfterBuilding);
}

void BuffSellingBuilding::DoUpdate(float deltaTime) {
    _pause.DoUpdate(deltaTime);
    _buyBuffLogic.DoUpdate(deltaTime);
}

}  // namespace game
