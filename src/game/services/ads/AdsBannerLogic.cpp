/*
 * Shows and hides one banner through the ad service, and remembers in a state shared by the static
 * methods whether it is up. Condition broadcasts, once Init has subscribed, lead to TryShowBanner,
 * which asks IsPossible first. InitializeBannerAds creates the banner and adds its revenue to the
 * saved statistics.
 */
#include "game/services/ads/AdsBannerLogic.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsGate.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "platform/ads/AdService.h"

namespace game {

namespace {

constexpr engine::Color BackgroundColor{0, 0, 0, 1};

struct State {
    bool isDisableTemporarily = false;
    bool isBannerShowing = false;
};

engine::Global<State> state;

platform::BannerAds& Banner() {
    return platform::AdService::Current().Banner();
}

}  // namespace

void AdsBannerLogic::TryShowBanner() {
    // The flag is checked first, so while a banner is up, broadcasts neither show it again nor run
    // through the refusals.
    if (state->isBannerShowing || !IsPossible()) return;
    Banner().Show(AdsController::BannerAdUnitId());
    state->isBannerShowing = true;
}

void AdsBannerLogic::HideBanner() {
    if (!state->isBannerShowing) return;
    Banner().Hide(AdsController::BannerAdUnitId());
    state->isBannerShowing = false;
}

bool AdsBannerLogic::IsBannerShowing() {
    return state->isBannerShowing;
}

bool AdsBannerLogic::IsDisableTemporarily() {
    return state->isDisableTemporarily;
}

// Only keeps a new banner from showing; one that is up stays until HideBanner.
void AdsBannerLogic::SetIsDisableTemporarily(bool isDisabled) {
    state->isDisableTemporarily = isDisabled;
}

void AdsBannerLogic::Init() {
    _conditionUpdates = ConditionManager::OnConditionUpdated.Subscribe(OnConditionUpdated);
}

void AdsBannerLogic::InitializeBannerAds() {
    _revenueNotices = Banner().OnRevenuePaid.Subscribe([](double revenue) {
        // Amounts of zero or below are left out of the total, though the notice is still logged.
        if (revenue > 0) Facade::State().StatisticState.AdsBannerRevenue += revenue;
        engine::Log::Info("Banner revenue paid");
    });
    Banner().Create(AdsController::BannerAdUnitId());
    Banner().SetBackgroundColor(AdsController::BannerAdUnitId(), BackgroundColor);
}

bool AdsBannerLogic::IsPossible() {
    const AdsSettingsAsset& settings = AdsController::Settings();
    // The checks stop at the first that fails, so RefuseAd gets one reason. The shop mode and
    // unmet conditions turn the banner down without one.
    if (AdsController::DisableAds()) return RefuseAd("IsBannerPossible AdsDisabled");
    if (IsDisableTemporarily()) return RefuseAd("IsBannerPossible IsDisableTemporarily");
    if (Facade::State().GeneralState.IsBannerAdsDisabled) return RefuseAd("IsBannerPossible IsBannerAdsDisabled");
    if (settings.DisableBanners) return RefuseAd("IsBannerPossible DesableBanners");
    return GameModeManager::Mode() != GameMode::Shop &&
           ConditionExtensions::IsAllCompleted(settings.ConditionsBannerAds);
}

}  // namespace game
