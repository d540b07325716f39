/*
 * Runs a sale by standing: while the hero is in the zone with the price in hand, UpdateStay times
 * the stay and reports its end, and Sell then takes the payment. Beside it, InitOffer and InitHint
 * wire up the video button and the hint, which UpdateOfferAndHint drives each time it is called.
 * DescribeZones has to fill the zones first, since CanPay dereferences one.
 */
#include "game/economy/kinds/StandAndPayLogic.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/items/InventoryManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/hud/UIFactory.h"

namespace game {

void StandAndPayLogic::DescribeZones(engine::Fields& fields) {
    fields.Required("_playerChecker", _playerChecker);
    fields.Required("_adsPlayerChecker", _adsPlayerChecker);
    fields.Optional("_dummyAdsButton", _dummyAdsButton);
}

void StandAndPayLogic::InitOffer(engine::Transform& building, Offer offer) {
    RVButton& button = UIFactory::Instance().CreateAdsButton(_dummyAdsButton ? *_dummyAdsButton : building).button;
    _adsButtonLogic.Init(button, std::move(offer.onAdsView), _adsPlayerChecker, std::move(offer.canShowAdsButton),
                         std::move(offer.placement), AdsController::Settings().SpaceAdsButtonSource,
                         std::move(offer.itemId), 0);
}

void StandAndPayLogic::InitHint(const engine::Tracked& owner, const engine::Sprite* icon,
                                std::function<bool()> canShow) {
    // The life is tested first, so canShow, which may refer to the owner, is not called once the
    // owner is gone.
    _startBaseInfoLogic.Init(
        {icon, [life = owner.GetLife(), canShow = std::move(canShow)] { return life.IsAlive() && canShow(); }});
}

bool StandAndPayLogic::HasEnough() const {
    return InventoryManager::HasEnough(_changeCostLogic.CurrentCost());
}

bool StandAndPayLogic::CanPay() const {
    return HasEnough() && _playerChecker->HasPlayer();
}

bool StandAndPayLogic::UpdateStay(bool isOpen, float stayTime, float deltaTime) {
    if (!isOpen || !CanPay()) {
        ClearStay();
        return false;
    }
    // While a wait runs, the answer is true only in the update that ends it. With no wait running,
    // the code below starts one, and stayTime is read only then, so a new value counts from the
    // next stay.
    if (_stayLogic.TryUpdateWait(deltaTime)) return !_stayLogic.IsWait();

    _stayLogic.SetMaxWaitTime(stayTime);
    _stayLogic.Start();
    return false;
}

void StandAndPayLogic::Sell(const std::string& itemId, const std::function<void()>& handOver) {
    // A copy, because handOver may move the price on; the withdrawal and the report must use the
    // same amount.
    const ItemInstance paid = _changeCostLogic.CurrentCost();
    InventoryManager::Withdraw(paid);
    handOver();
    ProxyAnalytics::SendGemsSpend(itemId, paid.Count);
}

void StandAndPayLogic::UpdateOfferAndHint(float deltaTime) {
    _adsButtonLogic.DoUpdate(deltaTime);
    _startBaseInfoLogic.TryStart();
}

}  // namespace game
