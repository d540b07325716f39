/*
 * Turns elapsed time, idleness and closed windows into requests for an interstitial. It decides
 * only when to ask; AdsInterstitialLogic applies the gates and drops what cannot be served, so
 * asking too often does no more than repeat the checks. A finished interstitial reports back and
 * restarts the idle count.
 */
#include "game/services/ads/AdsInterstitialTriggers.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Input.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"

namespace game {

// Forced means without the countdown; the gates still apply.
void AdsInterstitialTriggers::TryCallInterstitialAfterHideWindow() {
    Request("hide_window", /*isForce=*/true);
}

void AdsInterstitialTriggers::OnFrame(float deltaTime) {
    UpdateTimeTrigger();
    UpdateIdleTrigger(deltaTime);
}

void AdsInterstitialTriggers::UpdateTimeTrigger() {
    const StatisticState& statistics = Facade::State().StatisticState;
    // The later ad of either kind counts. With an interstitial at 1000, a video at 1050 and a
    // quiet time of 120, requests start at 1171 and repeat every frame until another ad has been
    // counted.
    const std::int64_t lastAd = std::max(statistics.LastInterstitialShowTime, statistics.LastRewardedShowTime);
    const std::int64_t quietTime = AdsController::Settings().TimeAfterLastRVToShowInterstitial;
    if (TimeManager::Timestamp() > ConvertUtil::SaturatingAdd(lastAd, quietTime)) {
        Request("time_after_ads", /*isForce=*/false);
    }
}

void AdsInterstitialTriggers::UpdateIdleTrigger(float deltaTime) {
    if (engine::Input::Current().IsTouching()) return ResetIdle();

    _currentTimeIdle += deltaTime;
    if (_currentTimeIdle < AdsController::Settings().TimeIdleToCallInterstitial) return;

    // A second count starts once the idle limit is reached. With a limit of 60 and a delay of 1,
    // the first request comes after about 61 seconds without a touch, then one about every second.
    _currentDelayTryCallInterstitial += deltaTime;
    if (_currentDelayTryCallInterstitial < _delayTryCallInterstitial) return;
    _currentDelayTryCallInterstitial = 0;
    Request("idle_trigger", /*isForce=*/false);
}

void AdsInterstitialTriggers::Request(std::string place, bool isForce) {
    // The interstitial may end after these triggers have gone with their scene.
    const auto onWatched = [self = engine::Ref<AdsInterstitialTriggers>(*this)] {
        if (self) self->ResetIdle();
    };
    AdsController::Instance().AdsInterstitialLogic.ShowInterstitialIfPossible(onWatched, std::move(place), isForce);
}

void AdsInterstitialTriggers::ResetIdle() {
    _currentTimeIdle = 0;
    _currentDelayTryCallInterstitial = 0;
}

}  // namespace game
