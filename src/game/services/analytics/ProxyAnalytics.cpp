/*
 * Turns moments of play into named events with ordered parameters and passes them to
 * `AnalyticsController::Send`. Ad and rating events go out with importance code 0, the others with
 * 1. Most operations send unconditionally, while `TrySendRet1` and `TrySendAdsViewed` look at the
 * saved statistics first and may send nothing. Nothing is stored here: what must be remembered
 * between calls lives in the `StatisticState` that `Facade` hands out.
 */
#include "game/services/analytics/ProxyAnalytics.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/analytics/AnalyticsController.h"

namespace game {

namespace {

/// The counts of completed ads that are reported as events of their own.
constexpr std::array AdsViewedMarks{5, 10, 20, 30};

void SendGameplay(std::string_view name, const AnalyticsData& data = {}) {
    AnalyticsController::Send(name, data, 1);
}

void SendMinor(std::string_view name, const AnalyticsData& data) {
    AnalyticsController::Send(name, data, 0);
}

// `AnalyticsValue` holds an owning string and has no alternative for a view, so the text is copied
// and the event does not depend on the caller's buffer.
AnalyticsValue Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

void ProxyAnalytics::TimeFunnel(int time) {
    SendGameplay("Time funnel", {{"time stamp", time}});
    // The event goes out first; only then is the user property refreshed.
    StatisticController::Instance().SetLastTimeStampsProperty();
}

void ProxyAnalytics::TrySendRet1() {
    // A reference, so that the assignment below lands in the saved state and not in a local copy.
    bool& isSent = Facade::State().StatisticState.IsSendRet1;
    // The provider check keeps the flag unset while nobody can take the event, so a later call can
    // still send it.
    if (isSent || !TimeManager::IsRet1() || !AnalyticsController::HasProviders()) return;
    isSent = true;
    SendGameplay("ret_1");
}

void ProxyAnalytics::RateUs(std::string_view triggered) {
    SendMinor("rate_us", {{"triggered", Text(triggered)}});
}

void ProxyAnalytics::SendTutorialStep(std::string_view sequenceName, int stepId, std::string_view stepName) {
    SendGameplay("Tutorial step",
                 {{"sequence_name", Text(sequenceName)}, {"step_id", stepId}, {"step_name", Text(stepName)}});
}

void ProxyAnalytics::SendTutorialCompleted(std::string_view sequenceName, bool isForce) {
    // The flag travels as the text "true" or "false", unlike `wasCompleted` in
    // `SendQuestCompleted`, which stays a bool in the variant.
    SendGameplay("Tutorial sequence completed",
                 {{"sequence_name", Text(sequenceName)}, {"force", Text(isForce ? "true" : "false")}});
}

void ProxyAnalytics::SendBarModeOn() {
    SendGameplay("Bar mode on");
}

void ProxyAnalytics::SendScoreboardModeOn() {
    SendGameplay("Scoreboard mode on");
}

void ProxyAnalytics::SendShopModeOn() {
    SendGameplay("Shop mode on");
}

void ProxyAnalytics::SendSettingsModeOn() {
    SendGameplay("Settings mode on");
}

void ProxyAnalytics::SendFinishModeOn() {
    SendGameplay("Finish mode on");
}

void ProxyAnalytics::SendQuestCompleted(std::string_view questId, bool wasCompleted) {
    SendGameplay("Quest completed", {{"quest id", Text(questId)}, {"was completed", wasCompleted}});
}

void ProxyAnalytics::SendMiniQuestCompleted(std::string_view questId, int number) {
    SendGameplay("Miniquest completed", {{"quest id", Text(questId)}, {"miniquest id", number}});
}

void ProxyAnalytics::SendLevelComplete(int levelCount) {
    // Level 7 gives "level_complete_7". The part before the number is also listed in
    // `AttributionEvents`, so the two must change together.
    SendGameplay(fmt::format("level_complete_{}", levelCount));
}

void ProxyAnalytics::SendMiniQuestGetReward(std::string_view questId, int number, std::string_view type) {
    SendGameplay("Miniquest get reward", {{"quest id", Text(questId)}, {"miniquest id", number}, {"type", Text(type)}});
}

void ProxyAnalytics::SendPlayerDeath() {
    SendGameplay("Player death");
}

void ProxyAnalytics::SendPlayerKill() {
    SendGameplay("Player kill");
}

void ProxyAnalytics::SendPlayerTeleport(TeleportDestinationType teleportDestinationType) {
    // The enum goes in as its own alternative of `AnalyticsValue`, neither text nor number, so a
    // provider that reads the value needs a case for it.
    SendGameplay("Player teleport", {{"destination", teleportDestinationType}});
}

void ProxyAnalytics::SendObjectPurchased(std::string_view objectId, double cost) {
    SendGameplay("Object purchased", {{"object id", Text(objectId)}, {"cost", cost}});
}

void ProxyAnalytics::SendBuyBigClone() {
    SendGameplay("Buy big clone");
}

void ProxyAnalytics::SendBuyGunShot() {
    SendGameplay("Buy gun shot");
}

void ProxyAnalytics::SendBuyBuff(std::string_view id) {
    SendGameplay("Buy clone buff", {{"id", Text(id)}});
}

void ProxyAnalytics::SendGemsSpend(std::string_view itemId, double value) {
    SendGameplay("Gems_spend", {{"itemId", Text(itemId)}, {"value", value}});
}

void ProxyAnalytics::RewardedVideoShown(std::string_view placementName, std::string_view source,
                                        std::string_view itemId, double value) {
    // An impression is not a completed ad, so it does not lead to `TrySendAdsViewed`.
    SendMinor(
        "RV_impression",
        {{"placement", Text(placementName)}, {"source", Text(source)}, {"item_id", Text(itemId)}, {"value", value}});
}

void ProxyAnalytics::RewardedVideoComplete(std::string_view placementName, std::int64_t time, std::string_view source,
                                           std::string_view itemId, double value) {
    SendMinor("RV_viewed", {{"placement", Text(placementName)},
                            {"time", time},
                            {"source", Text(source)},
                            {"item_id", Text(itemId)},
                            {"value", value}});
    // Rewarded videos and interstitials share one total, so both completions check the marks.
    TrySendAdsViewed();
}

void ProxyAnalytics::InterstitialComplete(std::string_view placementName, std::int64_t time) {
    SendMinor("INT_viewed", {{"placement", Text(placementName)}, {"time", time}});
    TrySendAdsViewed();
}

// Expects one call after each counted ad, because the total is compared for equality and no mark
// is remembered as sent. A total of 10 sends "ads_viewed_10", and 11 sends nothing.
void ProxyAnalytics::TrySendAdsViewed() {
    const StatisticState& statistics = Facade::State().StatisticState;
    const int count = statistics.GetTotalAdsCount();
    if (std::ranges::find(AdsViewedMarks, count) == AdsViewedMarks.end()) return;
    // The revenue is the total so far, not that of the last ad, and is sent as text with two
    // decimals: 1.236 becomes "1.24".
    SendMinor(fmt::format("ads_viewed_{}", count),
              {{"af_currency", Text("USD")}, {"af_revenue", fmt::format("{:.2f}", statistics.GetTotalAdsRevenue())}});
}

}  // namespace game
