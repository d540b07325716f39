/*
 * Runs the shop's chest, which opens for free once its cooldown is over and for a video before
 * that if ShopChestManager allows it. A tick every second compares the cooldown with _isReady and
 * switches the panels when the answer changes. Both ways of opening meet in Open, which issues the
 * reward, raises OnOpenChest and refreshes the view.
 */
#include "game/ui/shop/ShopChest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/helpers/TimeFormatUtils.h"
#include "game/framework/settings/ShopChestData.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/hud/ToolTip.h"
#include "game/ui/shop/ShopChestManager.h"
#include "game/ui/shop/ShopRewardItemsUI.h"

namespace game {

void ShopChest::Describe(engine::Fields& fields) {
    fields.Required("_panelReady", _panelReady);
    fields.Required("_panelNotReady", _panelNotReady);
    fields.Optional("_hiddenObjectsAfterViewingAds", _hiddenObjectsAfterViewingAds);
    fields.Required("_openBtn", _openBtn);
    fields.Required("_timer", _timer);
    fields.Optional("_shopRewardItemsUI", _shopRewardItemsUI);
    fields.Required("_toolTipAdsNotReady", _toolTipAdsNotReady);
    fields.Required("_adsNotReadyText", _adsNotReadyText);
    fields.Required("_startAdsNotReadyPoint", _startAdsNotReadyPoint);
}

void ShopChest::Setup(std::string source) {
    _source = std::move(source);
    Listen(_openBtn->OnClick, [this] { OnOpenClicked(); });
    Listen(StatisticController::Instance().EveryOneSecond, [this] { UpdateProgress(); });
    UpdateProgress();
}

void ShopChest::UpdateView() {
    if (_shopRewardItemsUI) {
        const auto items = RewardExtensions::TryGetGiveItemsRewardData(ShopChestManager::Data().RewardData);
        if (!items) return engine::Log::Error("Reward Shop Chest is not InventoryItemRewardAsset");
        _shopRewardItemsUI->UpdateCells(*items);
        _shopRewardItemsUI->ForceRebuildRewardCells();
    }
    UpdateProgress();
    // UpdateProgress switches the panels only when _isReady changes, but the permission to open
    // for a video can change without it.
    UpdatePanels();
}

// Acts on the change, so OnChestReady is raised once when a cooldown ends and not on each tick
// after it. With 2, 1 and 0 seconds left, a visible chest writes its timer at 2 and 1 and switches
// the panels at 0.
void ShopChest::UpdateProgress() {
    const int timeLeft = ShopChestManager::GetTimeLeftCooldownChest();
    const bool isReady = timeLeft <= 0;
    if (isReady != _isReady) {
        _isReady = isReady;
        if (isReady) OnChestReady.Raise();
        UpdatePanels();
    } else if (!isReady && _isVisible) {
        _timer->SetText(TimeFormatUtils::GetStringFromSeconds(timeLeft));
    }
}

void ShopChest::UpdatePanels() {
    _panelReady->SetActive(_isReady);
    _panelNotReady->SetActive(!_isReady);
    // A chest on cooldown keeps these objects for as long as a video can open it.
    const bool canOpen = _isReady || ShopChestManager::CanOpenShopChestForAds();
    for (const auto& object : _hiddenObjectsAfterViewingAds) object->SetActive(canOpen);
}

void ShopChest::OnOpenClicked() {
    // The free opening comes first, so a ready chest does not ask for a video.
    if (_isReady) return OpenForFree();
    if (ShopChestManager::CanOpenShopChestForAds()) RequestVideo();
}

void ShopChest::OpenForFree() {
    // Cleared by hand before Open, so that its refresh takes a running cooldown as no change and
    // goes on to the timer.
    _isReady = false;

    // The free opening is what brings up the video's offer.
    const ShopChestData& data = ShopChestManager::Data();
    const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(data.RewardData);
    ProxyAnalytics::RewardedVideoShown(data.PlacementName, _source, itemId, value);

    Open(/*isFree=*/true);
}

void ShopChest::RequestVideo() {
    if (!AdsRewardedLogic::IsRewardedVideoReady()) {
        return _toolTipAdsNotReady->Show(_adsNotReadyText, _startAdsNotReadyPoint->Position());
    }

    const ShopChestData& data = ShopChestManager::Data();
    const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(data.RewardData);
    // The video may outlast the chest. The Ref is tested when the video ends, so a chest that is
    // gone is not touched.
    const auto onWatched = [self = engine::Ref<ShopChest>(*this)] {
        if (self) self->Open(/*isFree=*/false);
    };
    AdsController::Instance().AdsRewardedLogic.ActivateWithRewardedVideo(onWatched, data.PlacementName, _source, itemId,
                                                                         value, /*withoutConditions=*/false);
}

void ShopChest::Open(bool isFree) {
    // Comes before the refresh, since UpdateView reads the cooldown and the video's permission
    // again.
    ShopChestManager::IssueRewardForOpeningChest(isFree);
    OnOpenChest.Raise();
    UpdateView();
}

}  // namespace game
