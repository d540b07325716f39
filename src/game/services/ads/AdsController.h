#pragma once

#include <string>

#include "game/framework/core/Singleton.h"
#include "game/services/ads/AdsBannerLogic.h"
#include "game/services/ads/AdsData.h"
#include "game/services/ads/AdsInterstitialLogic.h"
#include "game/services/ads/AdsRewardedLogic.h"

namespace game {

class AdsSettingsAsset;

/// The root of the ads: it starts the ad service, owns the logic of each kind of ad and outlives the scenes.
class AdsController final : public Singleton<AdsController> {
public:
    static const AdsSettingsAsset& Settings();
    static const std::string& RewardedAdUnitId();
    static const std::string& InterstitialAdUnitId();
    static const std::string& BannerAdUnitId();

    /// The context of the full-screen ad that is being shown; blank between ads.
    static AdsData& GetAdsData();
    static void SetAdsData(AdsData adsData);

    /// Hands the context over and leaves it blank.
    static AdsData TakeAdsData();

    /// A video or an interstitial covers the screen. None other opens over it, since the two share the context.
    static bool IsFullScreenAdShown();

    /// The conditions for rewarded offers have been met.
    static bool AreOffersAllowed() { return Instance().AdsRewardedLogic.IsConditionReady(); }

    /// Switches off interstitials and the banner. Rewarded videos stay.
    static bool DisableAds();
    static void SetDisableAds(bool isDisabled);

    void Init();

    game::AdsBannerLogic AdsBannerLogic;
    game::AdsInterstitialLogic AdsInterstitialLogic{*this};
    game::AdsRewardedLogic AdsRewardedLogic{*this};
    engine::Event<> OnAdsDisable;

private:
    void InitSDK();
};

}  // namespace game
