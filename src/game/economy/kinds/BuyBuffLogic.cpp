/*
 * Sells one buff in two ways: the hero stays long enough and pays through `_sale`, or the offer's
 * video callback gives it without payment. Both ways end in `GiveBuff`, which informs the buffs
 * and the statistics. `Init` must run before updates, since a sale reads the asset stored there.
 */
#include "game/economy/kinds/BuyBuffLogic.h"

#include <typeinfo>
#include <utility>

#include "game/economy/buildings/IGetUnlocked.h"
#include "game/economy/kinds/StandAndPayLogic.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"

namespace game {

void BuyBuffLogic::Init(const BuffAsset& buffAsset, float startBuffTime, std::function<bool()> canStartBuyBuff,
                        engine::Transform& building, std::string placement) {
    _buffAsset = &buffAsset;
    _startBuffTime = startBuffTime;
    _canStartBuyBuff = std::move(canStartBuyBuff);
    _sale.InitOffer(building, {.placement = std::move(placement),
                               .itemId = buffAsset.Id,
                               .canShowAdsButton = [this] { return CanShowAdsButton(); },
                               .onAdsView = [this] { ForceStartBuff(); }});
}

void BuyBuffLogic::DoUpdate(float deltaTime) {
    TryUpdateStartBuff(deltaTime);
    _sale.UpdateOfferAndHint(deltaTime);
}

bool BuyBuffLogic::CanShowAdsButton() const {
    // The video is for a hero who cannot pay, so being able to afford the price hides the button.
    return IsOpen() && !_sale.Stay().IsWait() && !_sale.HasEnough();
}

bool BuyBuffLogic::CanShowBaseInfo() const {
    // Leaves out `_canStartBuyBuff`, unlike `IsOpen`, so the hint can show while buying is still
    // held back.
    return _getUnlocked.GetIsUnlocked() && _sale.HasEnough();
}

bool BuyBuffLogic::IsOpen() const {
    // An empty callback counts as permission; calling it would throw.
    return _getUnlocked.GetIsUnlocked() && (!_canStartBuyBuff || _canStartBuyBuff());
}

void BuyBuffLogic::TryUpdateStartBuff(float deltaTime) {
    if (_sale.UpdateStay(IsOpen(), _startBuffTime, deltaTime)) StartBuff();
}

void BuyBuffLogic::StartBuff() {
    // The buff is given inside the callback, which leaves the moment to `Sell`.
    _sale.Sell(_buffAsset->Id, [this] { GiveBuff(); });
    _sale.RearmHint();
}

void BuyBuffLogic::ForceStartBuff() {
    _sale.ClearStay();
    // Asked again here, because a buff of this type may have started since the button was shown.
    if (_buffAsset == nullptr || BuffController::Instance().HasBuffByType(typeid(*_buffAsset))) return;
    GiveBuff();
    _sale.RearmHint();
}

void BuyBuffLogic::GiveBuff() {
    BuffController::Instance().AddBuff(*_buffAsset);
    StatisticController::Instance().AddBuff(*_buffAsset);
}

}  // namespace game
