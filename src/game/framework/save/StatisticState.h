#pragma once

#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/framework/save/ISaveState.h"

namespace game {

/// Totals over all play so far. Moments are Unix seconds, 0 for never.
struct StatisticState : ISaveState {
    int GetTotalAdsCount() const;
    double GetTotalAdsRevenue() const;

    float TotalTimeInGameInSeconds = 0;
    int InterstitialAdsCounter = 0;
    int RewardedAdsCounter = 0;
    std::int64_t LastInterstitialShowTime = 0;
    std::int64_t LastRewardedShowTime = 0;
    double AdsRewardedRevenue = 0;
    double AdsInterstitialRevenue = 0;
    double AdsBannerRevenue = 0;
    double CoinsCount = 0;  ///< Ever gained, whatever was spent.
    double GemsCount = 0;
    double GunShootCount = 0;
    double SpawnCloneByTriggerCount = 0;
    engine::OrderedMap<std::string, double> BuffCounts;
    std::int64_t InstallDate = 0;
    int LaunchCount = 0;
    bool IsSendRet1 = false;
};

}  // namespace game
