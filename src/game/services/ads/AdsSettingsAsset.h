#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "game/framework/settings/ShopChestData.h"

namespace game {

class ConditionData;

/// Every tuning value of the ads. Times are in seconds.
class AdsSettingsAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    bool DebugAdsDisable = false;
    std::string AdsSDKKey;  ///< A credential: never log it.
    std::vector<std::string> TestDevices;
    std::string IOS_RewardedAdUnitId;
    std::string IOS_InterstitialAdUnitId;
    std::string IOS_BannerAdUnitId;
    std::string Android_RewardedAdUnitId;
    std::string Android_InterstitialAdUnitId;
    std::string Android_BannerAdUnitId;

    std::int64_t StartCooldownInterstitialAdsFirstTime = 180;  ///< Total play time before any interstitial.
    std::int64_t StartCooldownInterstitialAds = 60;            ///< After each start of the game.
    std::int64_t InterstitialAdsReloadTime = 60;               ///< After each completed interstitial or video.
    float DelayInterstitialAdsAfterCall = 2;  ///< The countdown before an interstitial that is not forced.
    float TimeIdleToCallInterstitial = 60;
    std::int64_t TimeAfterLastRVToShowInterstitial = 120;
    std::vector<std::shared_ptr<ConditionData>> ConditionsInterstitialAds;

    std::vector<std::shared_ptr<ConditionData>> ConditionsRewardedAds;  ///< Need only have held once.

    bool DisableBanners = false;
    std::vector<std::shared_ptr<ConditionData>> ConditionsBannerAds;

    std::string SpaceAdsButtonSource = "space";  ///< The analytics source of the buttons that float over the world.
    game::ShopChestData ShopChestData;
};

}  // namespace game
