/*
 * Counts play time and currency gains into the saved state and passes them to the analytics as
 * user properties and events. Each frame adds to the saved play time; whenever a second of game
 * time has built up, a tick sends the next time mark if it is reached, has the conditions tested
 * and raises the one-second event. Currency gains arrive through a subscription to inventory
 * changes, while purchases are reported by direct calls.
 */
#include "game/framework/statistics/StatisticController.h"

#include <array>

#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

namespace {

/// The marks of the time funnel, in seconds of play.
constexpr std::array _timesForStatistic{0, 1, 30, 60, 120, 240, 480, 960, 1800, 3600, 7200, 14400, 28800};

/// An item whose gains are added up, and the user properties that report it.
struct Currency {
    // The table holds member pointers, so it can be constexpr while the asset and the saved total
    // are looked up afresh at each call. The settings must name the asset, since its pointer
    // starts as null and is followed here.
    const std::string& Id() const { return (Facade::Settings().*asset)->Id; }
    double& Total() const { return Facade::State().StatisticState.*total; }

    void SetTotalProperty() const { AnalyticsController::SetUserProperty(totalProperty, Total()); }
    void SetCurrentProperty() const {
        AnalyticsController::SetUserProperty(currentProperty, InventoryManager::GetItemCount(Id()));
    }

    const ItemAsset* GeneralSettings::*asset;
    double StatisticState::*total;
    std::string_view totalProperty;
    std::string_view currentProperty;
};

// Gains and properties are both handled by looping over this table, so one more entry is all this
// controller needs to count another currency.
constexpr std::array Currencies{
    Currency{&GeneralSettings::CoinAsset, &StatisticState::CoinsCount, ProxyAnalytics::TotalCoinsCount,
             ProxyAnalytics::CurrentCoinsCount},
    Currency{&GeneralSettings::GemAsset, &StatisticState::GemsCount, ProxyAnalytics::TotalGemsCount,
             ProxyAnalytics::CurrentGemsCount},
};

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

// While the player's side has no record in the match, a default-constructed score is returned, so
// callers need no null test.
SideStatisticMatchState PlayerScore() {
    const auto* score = Facade::State().MatchState.SideStatisticMatchStates.Find(CloneSide::Player);
    return score != nullptr ? *score : SideStatisticMatchState();
}

}  // namespace

void StatisticController::OnCreate() {
    // When this refuses the copy, nothing below runs, so the copy neither subscribes nor sends
    // properties.
    if (!EnsureOneCopy(true)) return;

    // The marks that earlier runs have passed are not sent again.
    while (HasReachedNextMark()) ++_lastSendTimeIndex;

    Listen(InventoryManager::OnInventoryChanged, OnInventoryChanged);
    // Must follow the loop above, because the time stamp property reads the index which that loop
    // moves: with 100 saved seconds it stands at 3, the mark of 60.
    SetAllProperties();
    ProxyAnalytics::TrySendRet1();
}

void StatisticController::OnFrame(float deltaTime) {
    if (Owner().IsBeingDestroyed()) return;
    CountPlayTime();
    _currentOneSecond += deltaTime;
    if (_currentOneSecond < 1) return;
    // Subtracting instead of zeroing carries the remainder over: 0.99 plus a frame of 0.03 gives
    // 1.02, ticks and leaves 0.02. A frame causes one tick at most; after a frame of 2.5 seconds
    // the next one ticks again.
    _currentOneSecond -= 1;
    Tick();
}

// Adds up in double and carries what the float cannot hold. At 524288 seconds neighbouring floats
// lie 0.0625 apart, so a frame of 0.0167 alone would be rounded away. With the carry, the second
// such frame brings the excess to 0.033, which rounds up to 0.0625 and leaves about -0.029; the
// remainder may thus be negative.
void StatisticController::CountPlayTime() {
    float& saved = Statistics().TotalTimeInGameInSeconds;
    const auto total = static_cast<double>(saved) + _unsavedTime + engine::Time::UnscaledDeltaTime();
    saved = static_cast<float>(total);
    _unsavedTime = total - saved;
}

void StatisticController::Tick() {
    // The index moves before it is read, so the mark just reached is sent, one per tick and in
    // rising order.
    if (HasReachedNextMark()) ProxyAnalytics::TimeFunnel(_timesForStatistic[++_lastSendTimeIndex]);
    ConditionManager::UpdateCondition();
    EveryOneSecond.Raise();
}

bool StatisticController::HasReachedNextMark() const {
    const std::size_t next = _lastSendTimeIndex + 1;
    // The bound is tested first: at the last index, 12, the next is 13, which equals the size, and
    // the array is not read.
    return next < _timesForStatistic.size() &&
           Statistics().TotalTimeInGameInSeconds >= static_cast<float>(_timesForStatistic[next]);
}

void StatisticController::OnInventoryChanged(const std::string& itemId, double count) {
    // Only gains go on to the totals: 50 gained and then 20 spent raise the total by 50.
    if (count <= 0) return;
    for (const Currency& currency : Currencies) {
        if (itemId != currency.Id()) continue;
        currency.Total() += count;
        currency.SetTotalProperty();
        currency.SetCurrentProperty();
        return ConditionManager::UpdateCondition();
    }
}

// The saved count goes up before the conditions are tested, so one that reads it already sees this
// shot. The two methods below keep the same order.
void StatisticController::MakeGunShoot() {
    Statistics().GunShootCount += 1;
    ProxyAnalytics::SendBuyGunShot();
    ConditionManager::UpdateCondition();
}

void StatisticController::SpawnCloneByTrigger() {
    Statistics().SpawnCloneByTriggerCount += 1;
    ProxyAnalytics::SendBuyBigClone();
    ConditionManager::UpdateCondition();
}

void StatisticController::AddBuff(const BuffAsset& buffAsset) {
    Statistics().BuffCounts[buffAsset.Id] += 1;
    ProxyAnalytics::SendBuyBuff(buffAsset.Id);
    ConditionManager::UpdateCondition();
}

void StatisticController::SetAllProperties() {
    for (const Currency& currency : Currencies) currency.SetTotalProperty();
    for (const Currency& currency : Currencies) currency.SetCurrentProperty();
    SetPlayerSideKillsProperty();
    SetPlayerSideDeathsProperty();
    SetLastTimeStampsProperty();
    TimeManager::SetTimeProperties();
    SetRewardedViewedProperty();
    SetInterstitialViewedProperty();
    SetLastMiniQuestProperty();
    SetLastMiniQuestStartedProperty();
}

void StatisticController::SetPlayerSideKillsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideKills, PlayerScore().Kills);
}

void StatisticController::SetPlayerSideDeathsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideDeaths, PlayerScore().Deaths);
}

void StatisticController::SetRewardedViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::RewardedViewed, Statistics().RewardedAdsCounter);
}

void StatisticController::SetInterstitialViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::InterstitialViewed, Statistics().InterstitialAdsCounter);
}

void StatisticController::SetLastTimeStampsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastTimeStamps, _timesForStatistic[_lastSendTimeIndex]);
}

void StatisticController::SetLastMiniQuestProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastMiniQuest, GetLastMiniQuestCompleted());
}

void StatisticController::SetLastMiniQuestStartedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastMiniQuestStarted, GetLastMiniQuestStarted());
}

}  // namespace game
