#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/match/modes/TeleportDestinationType.h"

namespace game {

/// The game's analytics vocabulary: one operation for each event, and the names of the user properties.
class ProxyAnalytics {
public:
    static constexpr std::string_view TotalCoinsCount = "TotalCoins";
    static constexpr std::string_view TotalGemsCount = "TotalGems";
    static constexpr std::string_view CurrentCoinsCount = "CurrentCoins";
    static constexpr std::string_view CurrentGemsCount = "CurrentGems";
    static constexpr std::string_view PlayerSideKills = "PlayerSideKills";
    static constexpr std::string_view PlayerSideDeaths = "PlayerSideDeaths";
    static constexpr std::string_view DaysSinceInstall = "Days Since Install";
    static constexpr std::string_view LaunchCount = "LaunchCount";
    static constexpr std::string_view LastTimeStamps = "LastTimeStamps";
    static constexpr std::string_view RewardedViewed = "Rewarded viewed";
    static constexpr std::string_view InterstitialViewed = "Interstitial viewed";
    static constexpr std::string_view LastMiniQuest = "LastMiniQuest";
    static constexpr std::string_view LastMiniQuestStarted = "LastMiniQuestStarted";

    static void TimeFunnel(int time);

    /// Once for each saved state, on the day after the install, and only when a provider is there to take it.
    static void TrySendRet1();

    static void RateUs(std::string_view triggered);

    static void SendTutorialStep(std::string_view sequenceName, int stepId, std::string_view stepName);
    static void SendTutorialCompleted(std::string_view sequenceName, bool isForce);

    static void SendBarModeOn();
    static void SendScoreboardModeOn();
    static void SendShopModeOn();
    static void SendSettingsModeOn();
    static void SendFinishModeOn();

    static void SendQuestCompleted(std::string_view questId, bool wasCompleted);
    static void SendMiniQuestCompleted(std::string_view questId, int number);
    static void SendLevelComplete(int levelCount);

    /// `type` is "button_click", "auto" or "end_quest".
    static void SendMiniQuestGetReward(std::string_view questId, int number, std::string_view type);

    static void SendPlayerDeath();
    static void SendPlayerKill();
    static void SendPlayerTeleport(TeleportDestinationType teleportDestinationType);

    static void SendObjectPurchased(std::string_view objectId, double cost);
    static void SendBuyBigClone();
    static void SendBuyGunShot();
    static void SendBuyBuff(std::string_view id);
    static void SendGemsSpend(std::string_view itemId, double value);

    static void RewardedVideoShown(std::string_view placementName, std::string_view source, std::string_view itemId,
                                   double value);

    // For these two the ad is counted already, and `time` is the seconds since the one before.
    static void RewardedVideoComplete(std::string_view placementName, std::int64_t time, std::string_view source,
                                      std::string_view itemId, double value);
    static void InterstitialComplete(std::string_view placementName, std::int64_t time);

private:
    static void TrySendAdsViewed();
};

}  // namespace game
