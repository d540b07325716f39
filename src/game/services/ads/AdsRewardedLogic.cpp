/*
 * Shows a rewarded video and pays out through the callback its requester left in the shared
 * context. ActivateWithRewardedVideo stores that context before the video opens; the reward notice
 * then takes it away, runs the callback and counts the view. The close notice comes separately and
 * only cleans up and loads the next video. In the editor the two buttons of a fake window stand
 * for these two notices.
 */
#include "game/services/ads/AdsRewardedLogic.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/services/ads/FakeRewardedVideoUI.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/hud/UIFactory.h"
#include "platform/Device.h"
#include "platform/ads/AdService.h"

namespace game {

namespace {

platform::FullScreenAds& Videos() {
    return platform::AdService::Current().Rewarded();
}

// Gets the ad as an argument because the shared context has been taken by now. The gap is worked
// out before LastRewardedShowTime is overwritten, which the interstitial triggers read as well.
void CountView(const AdsData& ad) {
    StatisticState& statistics = Facade::State().StatisticState;
    const std::int64_t now = TimeManager::Timestamp();
    const std::int64_t time = Helper::GetAdsDeltaLastTime(statistics.LastRewardedShowTime, now);
    statistics.RewardedAdsCounter = ConvertUtil::SaturatingAdd(statistics.RewardedAdsCounter, 1);
    StatisticController::Instance().SetRewardedViewedProperty();
    ProxyAnalytics::RewardedVideoComplete(ad.Place, time, ad.Source, ad.ItemId, ad.Value);
    statistics.LastRewardedShowTime = now;
}

}  // namespace

bool AdsRewardedLogic::IsRewardedVideoReady() {
    // The order matters: the service is asked for a loaded video only once it is initialised.
    return platform::AdService::Current().IsInitialized() && Videos().IsReady(AdsController::RewardedAdUnitId());
}

// Unlike the loading of interstitials, this does not look at DisableAds, since videos stay
// available when ads are switched off.
void AdsRewardedLogic::LoadRewardedAd() {
    engine::Log::Info("LoadRewardedAd");
    Videos().Load(AdsController::RewardedAdUnitId());
}

AdsRewardedLogic::AdsRewardedLogic(engine::Component& host) : _retry(host, LoadRewardedAd) {}

void AdsRewardedLogic::Init() {
    // The subscriber must not be cleared with a scene, because this object lives on across scenes
    // and calls Init for no new one.
    _conditionSubscriber.Init(AdsController::Settings().ConditionsRewardedAds, nullptr, nullptr, nullptr,
                              /*clearOnSceneEnd=*/false);
}

void AdsRewardedLogic::InitializeRewardedAds() {
    platform::FullScreenAds& ads = Videos();
    _notices += ads.OnLoaded.Subscribe([this](const std::string& adUnitId) {
        engine::Log::Info("Rewarded ad loaded: {}", adUnitId);
        _retry.OnLoaded();
    });
    _notices += ads.OnLoadFailed.Subscribe([this](int errorCode) {
        engine::Log::Info("Rewarded ad failed to load with error code: {}", errorCode);
        _retry.OnLoadFailed();
    });
    // Handled like a close without a reward: the callback is dropped and the next video is
    // requested.
    _notices += ads.OnDisplayFailed.Subscribe([this](int errorCode) {
        engine::Log::Info("Rewarded ad failed to display with error code: {}", errorCode);
        RewardedAdDismiss();
    });
    _notices += ads.OnDisplayed.Subscribe([] { engine::Log::Info("Rewarded ad displayed"); });
    _notices += ads.OnClicked.Subscribe([] { engine::Log::Info("Rewarded ad clicked"); });
    _notices += ads.OnHidden.Subscribe([this] {
        engine::Log::Info("OnRewardedAdDismissedEvent");
        RewardedAdDismiss();
    });
    _notices += ads.OnReceivedReward.Subscribe([this] {
        engine::Log::Info("Rewarded ad received reward");
        RewardedAdComplete();
    });
    _notices += ads.OnRevenuePaid.Subscribe([](double revenue) {
        // Only positive amounts are added; zero, negative and NaN values fail the comparison.
        if (revenue > 0) Facade::State().StatisticState.AdsRewardedRevenue += revenue;
        engine::Log::Info("Rewarded ad revenue paid");
    });
    LoadRewardedAd();
}

void AdsRewardedLogic::ActivateWithRewardedVideo(std::function<void()> onSuccessfully, std::string placementName,
                                                 std::string source, std::string itemId, double value,
                                                 bool withoutConditions) {
    engine::Log::Info("ActivateWithRewardedVideo");
    // The flag withoutConditions lifts the conditions alone. A video must still be loaded, in the
    // editor too.
    if (!IsRewardedVideoReady() || !(withoutConditions || IsConditionReady())) return;
    if (AdsController::IsFullScreenAdShown()) return;

    // The values are matched to the fields of AdsData by position, so a field added or moved there
    // has to be followed here.
    AdsController::SetAdsData(
        {std::move(placementName), std::move(source), std::move(itemId), value, std::move(onSuccessfully)});
    if (platform::Device::Current().IsEditor()) return ShowFakeRewardedVideo();

    // The arguments have been moved from, so the log reads their values from the context.
    const AdsData& ad = AdsController::GetAdsData();
    engine::Log::Info("ShowRewardedVideo for placement: {}; source = {}", ad.Place, ad.Source);
    Videos().Show(AdsController::RewardedAdUnitId());
    _pause.Take();
}

// Runs when the reward is granted, which need not be when the video closes. Taking the context
// also means that a second reward notice for the same video would find no callback to run.
void AdsRewardedLogic::RewardedAdComplete() {
    CloseFakeWindow();

    // The callback may close a window, which asks for an interstitial. By then that must be on its cooldown, and this
    // video's context out of its reach.
    const AdsData ad = AdsController::TakeAdsData();
    // Videos and interstitials share this cooldown: a reward at 1000 with a reload time of 60
    // holds interstitials back through 1060.
    AdsInterstitialLogic::ResetInterstitialTime();
    if (ad.OnSuccessfully) ad.OnSuccessfully();

    CountView(ad);
    _pause.Release();
}

// Reached by a close, a failed display and the cancel button. After a reward the callback has
// already been taken; without one it is discarded here and never runs.
void AdsRewardedLogic::RewardedAdDismiss() {
    CloseFakeWindow();
    _pause.Release();
    AdsController::GetAdsData().Clear();
    LoadRewardedAd();
}

void AdsRewardedLogic::ShowFakeRewardedVideo() {
    if (_fakeWindow) return;
    _fakeWindow = UIFactory::Instance().CreateFakeRewardedVideoWindow();
    if (_fakeWindow) _fakeWindow->SetContent([this] { RewardedAdComplete(); }, [this] { RewardedAdDismiss(); });
}

void AdsRewardedLogic::CloseFakeWindow() {
    // The reference is emptied before Close, so a repeated call finds no window. Close is called
    // from the window's own button handler, which works because destruction waits for the end of
    // the frame.
    if (const auto window = std::exchange(_fakeWindow, nullptr)) window->Close();
}

}  // namespace game
