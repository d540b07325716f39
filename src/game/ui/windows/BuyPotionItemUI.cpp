/*
 * Shows one potion with its price and handles the tap that buys it. SetContent comes first: it
 * stores the buff, sets up the cost logic with this object as the receiver of costs, and refreshes
 * the view. A tap leads to a video if the player cannot pay and offers are allowed, otherwise to a
 * normal purchase; either way, success starts play.
 */
#include "game/ui/windows/BuyPotionItemUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsController.h"
#include "game/ui/views/PanelUI.h"

namespace game {

namespace {

constexpr const char* AdsPlacement = "buyPlayerBuff";
constexpr const char* AdsSource = "player_buff_bar";

}  // namespace

void BuyPotionItemUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_cost", _cost);
    fields.Required("_adsView", _adsView);
    fields.Optional("_enoughResourceColor", _enoughResourceColor);
    fields.Optional("_notEnoughResourceColor", _notEnoughResourceColor);
    fields.Required("_button", _button);
    fields.Required("_icon", _icon);
    fields.Required("_lockGO", _lockGO);
}

bool BuyPotionItemUI::IsAffordable() const {
    return InventoryManager::HasEnough(_changeCostLogic.CurrentCost());
}

void BuyPotionItemUI::SetContent(const PlayerBuffAsset& buffAsset) {
    // Stored before the cost logic is set up, because UpdateCost reads the icon from it.
    _buffAsset = &buffAsset;
    _changeCostLogic.Init(buffAsset.UnlockGeneralCostConditionData, buffAsset.StartCost, buffAsset.Cost, *this);
    _title->SetText(buffAsset.DisplayName);
    UpdateView();
}

void BuyPotionItemUI::UpdateView() {
    // Locked exactly while a tap would be refused: while a potion runs, inside the robot suit, which takes no potion,
    // and while the time bought for this potion runs after the suit ended it early.
    _lockGO->SetActive(!BuyManager::CanBuy(*_buffAsset));
    Show();
    UpdatePrice();
}

void BuyPotionItemUI::UpdatePrice() {
    // The sign and the tap in Buy use the same test, so they agree. With a cost of 50 and 30 in
    // stock, the sign shows if offers are allowed, and the cost takes the second colour
    // regardless.
    _adsView->SetActive(IsOfferedForVideo());
    _cost->SetTextColor(IsAffordable() ? _enoughResourceColor : _notEnoughResourceColor);
}

void BuyPotionItemUI::UpdateCost(const ItemInstance& cost) {
    _cost->SetText(NumberFormatUtils::General(cost.Count));
    _cost->SetIcon(cost.ItemAsset != nullptr ? cost.ItemAsset->Sprite : nullptr);
    _cost->Show();
    _icon->SetSprite(_buffAsset->BuffIcon);
}

void BuyPotionItemUI::OnInit() {
    Listen(_button->OnClick, [this] { Buy(); });
}

bool BuyPotionItemUI::IsOfferedForVideo() const {
    return !IsAffordable() && AdsController::AreOffersAllowed();
}

void BuyPotionItemUI::Buy() {
    // Checked again at the tap, since the lock only reflects the last UpdateView. The pointer is
    // null until SetContent has run.
    if (_buffAsset == nullptr || !BuyManager::CanBuy(*_buffAsset)) return;

    if (IsOfferedForVideo()) {
        // The video ends later, when this item may be gone, so the callback holds a reference and
        // tests it before use.
        const auto onWatched = [self = engine::Ref<BuyPotionItemUI>(*this)] {
            if (self) self->BuyForFree();
        };
        AdsController::Instance().AdsRewardedLogic.ActivateWithRewardedVideo(
            onWatched, AdsPlacement, AdsSource, _buffAsset->Id, 0, /*withoutConditions=*/false);
    } else if (BuyManager::TryBuy(*_buffAsset, _changeCostLogic)) {
        // A refused purchase does not start play.
        GameModeManager::StartPlay();
    }
}

void BuyPotionItemUI::BuyForFree() {
    // The cost logic is not passed along, since the video stands in for the price.
    BuyManager::ForceBuy(*_buffAsset);
    GameModeManager::StartPlay();
}

}  // namespace game
