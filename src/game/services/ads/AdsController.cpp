/*
 * Sets up the ad service with the banner, interstitial and rewarded logic, and gives other code
 * the ad settings and switches. Init prepares the three parts, then InitSDK configures the service
 * and starts it; the ads themselves are initialised when the service reports that it is ready.
 * AdsData sits in a global, so it can be reached without an instance.
 */
#include "game/services/ads/AdsController.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/core/Facade.h"
#include "game/services/ads/ABManager.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "platform/ads/AdService.h"

namespace game {

namespace {

engine::Global<AdsData> _adsData;

}  // namespace

const AdsSettingsAsset& AdsController::Settings() {
    const AdsSettingsAsset* settings = Facade::Settings().AdsSettings;
    if (settings == nullptr) throw std::logic_error("GeneralSettings has no AdsSettings");
    return *settings;
}

const std::string& AdsController::RewardedAdUnitId() {
    return Settings().Android_RewardedAdUnitId;
}

const std::string& AdsController::InterstitialAdUnitId() {
    return Settings().Android_InterstitialAdUnitId;
}

const std::string& AdsController::BannerAdUnitId() {
    return Settings().Android_BannerAdUnitId;
}

AdsData& AdsController::GetAdsData() {
    return *_adsData;
}

void AdsController::SetAdsData(AdsData adsData) {
    *_adsData = std::move(adsData);
}

AdsData AdsController::TakeAdsData() {
    // Leaves a default AdsData behind, so a second take doesn't get the same data again.
    return std::exchange(*_adsData, {});
}

bool AdsController::IsFullScreenAdShown() {
    if (!IsAwake()) return false;
    const AdsController& ads = Instance();
    return ads.AdsRewardedLogic.IsShowing() || ads.AdsInterstitialLogic.IsShowing();
}

bool AdsController::DisableAds() {
    return Facade::State().GeneralState.IsAdsDisabled;
}

void AdsController::SetDisableAds(bool isDisabled) {
    Facade::State().GeneralState.IsAdsDisabled = isDisabled;
    // The flag is stored first, so listeners already read ads as disabled. Switching ads back on
    // raises nothing.
    if (isDisabled) Instance().OnAdsDisable.Raise();
}

void AdsController::Init() {
    // A surplus copy stops here, so the interstitial time isn't reset and the service isn't
    // started a second time.
    if (!EnsureOneCopy(/*dontdestroy=*/true)) return;
    AdsInterstitialLogic::ResetInterstitialTime(Settings().StartCooldownInterstitialAds);
    AdsRewardedLogic.Init();
    AdsBannerLogic.Init();
    InitSDK();
}

void AdsController::InitSDK() {
    platform::AdService& service = platform::AdService::Current();
    // Listening starts before Initialize, so the notice is caught even if it comes during that
    // call.
    Listen(service.OnInitialized, [this](const std::string& consentDialogState) {
        engine::Log::Debug("Ads SDK initialized, consent dialog state: {}", consentDialogState);
        AdsBannerLogic.InitializeBannerAds();
        AdsInterstitialLogic.InitializeInterstitialAds();
        AdsRewardedLogic.InitializeRewardedAds();
    });

    service.SetSdkKey(Settings().AdsSDKKey);
    // For a state in groups A and C the keywords are "AB_GROUP:A" and "AD_GROUP:C".
    service.SetKeywords({std::string(ABManager::KeywordABGroupKey) + ABManager::GetOrCreateKeywordABGroup(),
                         std::string(ABManager::KeywordADGroupKey) + ABManager::GetOrCreateKeywordADGroup()});
    service.SetTestDevices(Settings().TestDevices);
    service.Initialize();
}

}  // namespace game
