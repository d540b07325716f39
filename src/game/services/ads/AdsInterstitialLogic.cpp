/*
 * Takes one interstitial at a time from request to reload. A request passes
 * IsInterstitialPossible, waits out a countdown unless it is forced, passes the same gate again
 * and then leaves its context in AdsController before the ad opens. Control comes back through the
 * service's notices, or through the fake window in the editor: a closed ad goes to
 * InterstitialComplete, a failed display straight to EndAd, which loads the next one. The cooldown
 * and the temporary switch sit in a global, so the static methods work without an instance.
 */
#include "game/services/ads/AdsInterstitialLogic.h"

#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/maps/InterstitialAdsTimerUI.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsGate.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/services/ads/FakeInterstitialUI.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/hud/UIFactory.h"
#include "platform/Device.h"
#include "platform/ads/AdService.h"

namespace game {

namespace {

/// Keeps the triggers from starting a second interstitial while the first is coming up.
constexpr std::int64_t ShowingCooldown = 10;

struct InterstitialState {
    bool isDisableTemporarily = false;
    // Unix seconds. At 0 no cooldown holds, as the present is later.
    std::int64_t _nextTime = 0;
};

engine::Global<InterstitialState> interstitials;

platform::FullScreenAds& Interstitials() {
    return platform::AdService::Current().Interstitial();
}

bool IsEditor() {
    return platform::Device::Current().IsEditor();
}

bool IsLoaded() {
    return Interstitials().IsReady(AdsController::InterstitialAdUnitId());
}

// The gap since the previous interstitial must be worked out before LastInterstitialShowTime is
// overwritten on the last line, or analytics would get the gap from now to now.
void CountView(const std::string& place) {
    StatisticState& statistics = Facade::State().StatisticState;
    const std::int64_t now = TimeManager::Timestamp();
    const std::int64_t time = Helper::GetAdsDeltaLastTime(statistics.LastInterstitialShowTime, now);
    statistics.InterstitialAdsCounter = ConvertUtil::SaturatingAdd(statistics.InterstitialAdsCounter, 1);
    StatisticController::Instance().SetInterstitialViewedProperty();
    ProxyAnalytics::InterstitialComplete(place, time);
    statistics.LastInterstitialShowTime = now;
}

}  // namespace

bool AdsInterstitialLogic::IsInterstitialPossible() {
    const GameState& saved = Facade::State();
    if (AdsController::DisableAds()) return RefuseAd("IsInterstitialPossible AdsDisabled");
    if (IsDisableTemporarily()) return false;
    if (saved.GeneralState.IsInterstitialAdsDisabled) {
        return RefuseAd("IsInterstitialPossible IsInterstitialAdsDisabled");
    }
    if (UIFactory::IsAwake() && UIFactory::Instance().IsWindowShown()) return RefuseAd("IsWindowShown");
    if (AdsController::IsFullScreenAdShown()) return RefuseAd("IsFullScreenAdShown");

    const AdsSettingsAsset& settings = AdsController::Settings();
    const auto leastPlayTime = static_cast<float>(settings.StartCooldownInterstitialAdsFirstTime);
    // The editor needs no loaded ad, because it opens the fake window instead. Play time may equal
    // its limit, but the cooldown must be exceeded: with NextTime at 1060, a request at 1060 is
    // refused and one at 1061 accepted.
    return (IsEditor() || IsLoaded()) && ConditionExtensions::IsAllCompleted(settings.ConditionsInterstitialAds) &&
           saved.StatisticState.TotalTimeInGameInSeconds >= leastPlayTime && TimeManager::Timestamp() > NextTime();
}

std::int64_t AdsInterstitialLogic::NextTime() {
    return interstitials->_nextTime;
}

// Counts from now and replaces the earlier moment, even a later one. At 1000 with a reload time of
// 60, the default argument gives 1060; an argument of 0 gives 1000, which frees the next second,
// and logs nothing.
void AdsInterstitialLogic::ResetInterstitialTime(std::int64_t addSeconds) {
    if (addSeconds == DefaultCooldown) addSeconds = AdsController::Settings().InterstitialAdsReloadTime;
    interstitials->_nextTime = ConvertUtil::SaturatingAdd(TimeManager::Timestamp(), addSeconds);
    if (addSeconds > 0) engine::Log::Info("Interstitial cooldown sec left:{}", addSeconds);
}

bool AdsInterstitialLogic::IsDisableTemporarily() {
    return interstitials->isDisableTemporarily;
}

void AdsInterstitialLogic::SetIsDisableTemporarily(bool isDisabled) {
    interstitials->isDisableTemporarily = isDisabled;
}

// AdsController passes itself in from a member initialiser, so the host is still being built here
// and must not be called yet.
AdsInterstitialLogic::AdsInterstitialLogic(engine::Component& host) : _host(host), _retry(host, LoadInterstitial) {}

// The handlers are subscribed before the first load, so that its answer finds them in place. Call
// it once: a second call would add a second set, and each closed ad would be counted twice.
void AdsInterstitialLogic::InitializeInterstitialAds() {
    platform::FullScreenAds& ads = Interstitials();
    _notices += ads.OnLoaded.Subscribe([this](const std::string& adUnitId) {
        engine::Log::Info("Interstitial loaded: {}", adUnitId);
        _retry.OnLoaded();
    });
    _notices += ads.OnLoadFailed.Subscribe([this](int errorCode) {
        engine::Log::Info("Interstitial failed to load with error code: {}", errorCode);
        _retry.OnLoadFailed();
    });
    // A failed display runs no callback and counts no view. The short ShowingCooldown set at the
    // start stays in force, not the full reload time.
    _notices += ads.OnDisplayFailed.Subscribe([this](int errorCode) {
        engine::Log::Info("Interstitial failed to display with error code: {}", errorCode);
        EndAd();
    });
    _notices += ads.OnHidden.Subscribe([this] {
        engine::Log::Info("OnInterstitialDismissedEvent");
        // The hold is given up first, so the requester's callback in InterstitialComplete no
        // longer runs under it.
        _pause.Release();
        InterstitialComplete();
    });
    _notices += ads.OnRevenuePaid.Subscribe([](double revenue) {
        if (revenue > 0) Facade::State().StatisticState.AdsInterstitialRevenue += revenue;
        engine::Log::Info("Interstitial revenue paid");
    });
    LoadInterstitial();
}

void AdsInterstitialLogic::ShowInterstitialIfPossible(std::function<void()> onSuccessfully, std::string place,
                                                      bool isForce) {
    // A refused request is not kept, and its callback never runs.
    if (_isDuringTryShowing || !IsInterstitialPossible()) return;
    AdsData ad{.Place = std::move(place), .OnSuccessfully = std::move(onSuccessfully)};
    isForce ? TryInterstitialIfPossible(std::move(ad)) : StartCountdown(std::move(ad));
}

void AdsInterstitialLogic::StartCountdown(AdsData ad) {
    const float delay = AdsController::Settings().DelayInterstitialAdsAfterCall;
    // Turns away further requests, forced ones too, until the countdown has ended.
    _isDuringTryShowing = true;
    InterstitialAdsTimerUI::Instance().Show(delay);
    _host.CallAfter(delay, [this, ad = std::move(ad)] {
        _isDuringTryShowing = false;
        if (InterstitialAdsTimerUI::IsAwake()) InterstitialAdsTimerUI::Instance().Hide();
        // The gate is asked again inside, because a window or a video may have opened during the
        // delay.
        TryInterstitialIfPossible(ad);
    });
}

void AdsInterstitialLogic::TryInterstitialIfPossible(AdsData ad) {
    if (!IsInterstitialPossible()) return;
    // Started at 1000, this blocks other requests up to and including 1010. InterstitialComplete
    // later sets the full cooldown.
    ResetInterstitialTime(ShowingCooldown);
    // The context has to be in place before the ad opens, since InterstitialComplete reads the
    // callback and the place from it.
    AdsController::SetAdsData(std::move(ad));

    if (IsEditor()) return ShowFakeInterstitial();
    if (IsLoaded()) {
        Interstitials().Show(AdsController::InterstitialAdUnitId());
    } else {
        engine::Log::Info("Interstitial is not ready");
    }
    _pause.Take();
}

void AdsInterstitialLogic::ShowFakeInterstitial() {
    if (_fakeWindow) return;
    _fakeWindow = UIFactory::Instance().CreateFakeInterstitialWindow();
    if (_fakeWindow) _fakeWindow->SetContent([this] { InterstitialComplete(); });
}

void AdsInterstitialLogic::InterstitialComplete() {
    // The full cooldown runs from the close of the ad, not from its start. It is set before the
    // callback, which may itself lead to a new request.
    ResetInterstitialTime();
    // Held for the call, which may replace the context.
    if (const auto onSuccessfully = AdsController::GetAdsData().OnSuccessfully) onSuccessfully();
    CountView(AdsController::GetAdsData().Place);
    EndAd();
}

// The common end of completed and failed ads: it blanks the shared context, asks for the next ad
// and lets the game go on.
void AdsInterstitialLogic::EndAd() {
    AdsController::GetAdsData().Clear();
    LoadInterstitial();
    _pause.Release();
}

// Static, so that the retry can call it without an instance. With ads disabled it asks for
// nothing, which also makes a pending retry do nothing.
void AdsInterstitialLogic::LoadInterstitial() {
    if (AdsController::DisableAds()) return;
    engine::Log::Info("Interstitial start loading:{}", AdsController::InterstitialAdUnitId());
    Interstitials().Load(AdsController::InterstitialAdUnitId());
}

}  // namespace game
