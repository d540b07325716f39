/*
 * Ties the names used in the authored asset to the fields that the ads logic reads, and checks the
 * one value whose kind matters. The names are a contract with the saved data: changing a text here
 * cuts off the values already authored under it.
 */
#include "game/services/ads/AdsSettingsAsset.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void AdsSettingsAsset::Describe(engine::Fields& fields) {
    fields.Optional("DebugAdsDisable", DebugAdsDisable);
    fields.Optional("AdsSDKKey", AdsSDKKey);
    fields.Optional("TestDevices", TestDevices);
    fields.Optional("IOS_RewardedAdUnitId", IOS_RewardedAdUnitId);
    fields.Optional("IOS_InterstitialAdUnitId", IOS_InterstitialAdUnitId);
    fields.Optional("IOS_BannerAdUnitId", IOS_BannerAdUnitId);
    fields.Optional("Android_RewardedAdUnitId", Android_RewardedAdUnitId);
    fields.Optional("Android_InterstitialAdUnitId", Android_InterstitialAdUnitId);
    fields.Optional("Android_BannerAdUnitId", Android_BannerAdUnitId);
    // Compared with the total play time, not with the time since the start. At 180, an
    // interstitial is possible from the 180th second on.
    fields.Optional("StartCooldownInterstitialAdsFirstTime", StartCooldownInterstitialAdsFirstTime);
    fields.Optional("StartCooldownInterstitialAds", StartCooldownInterstitialAds);
    fields.Optional("InterstitialAdsReloadTime", InterstitialAdsReloadTime);
    fields.Optional("DelayInterstitialAdsAfterCall", DelayInterstitialAdsAfterCall);
    fields.Optional("TimeIdleToCallInterstitial", TimeIdleToCallInterstitial);
    // Measured from the last ad of either kind, interstitials included, although the name speaks
    // only of RV.
    fields.Optional("TimeAfterLastRVToShowInterstitial", TimeAfterLastRVToShowInterstitial);
    // Asked afresh at each request, so these can close the gate again. ConditionsRewardedAds are
    // latched instead.
    fields.Optional("ConditionsInterstitialAds", ConditionsInterstitialAds);
    fields.Optional("ConditionsRewardedAds", ConditionsRewardedAds);
    fields.Optional("DisableBanners", DisableBanners);
    fields.Optional("ConditionsBannerAds", ConditionsBannerAds);
    fields.Optional("SpaceAdsButtonSource", SpaceAdsButtonSource);
    fields.Optional("ShopChestData", ShopChestData);
}

// The shop shows the chest's items and pays them; it has nothing to show of another kind of reward.
void AdsSettingsAsset::Check(engine::Mistakes& mistakes) const {
    if (!RewardExtensions::TryGetGiveItemsRewardData(ShopChestData.RewardData)) {
        mistakes.Add(Source(), "the RewardData of ShopChestData must be a GiveItemsRewardData");
    }
}

}  // namespace game
