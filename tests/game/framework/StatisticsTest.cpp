/*
 * Holds a game in the loading scene, feeds it play time, items, kills or purchases, and reads the
 * outcome from the saved statistics, the logged analytics lines and a count of broadcasts. The
 * fixture's tests begin with StartAt, which relaunches the game and starts that count. The last
 * test sets quest progress by hand and asks for two mini-quest names.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/economy/items/InventoryManager.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/startup/LoadingManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffAsset.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using support::TestGame;
using testing::ElementsAre;

/// A second launch that stays in the loading scene, where nothing but the statistics and the analytics runs.
class Statistics : public testing::Test {
protected:
    // The play time goes into the saved state before the relaunch, so the new run starts from it.
    // Subscribing comes last so that broadcasts made while starting are not counted.
    void StartAt(float secondsPlayed) {
        Facade::State().StatisticState.TotalTimeInGameInSeconds = secondsPlayed;
        game.Restart();
        game.Step(2);
        _broadcasts = ConditionManager::OnConditionUpdated.Subscribe([this] { ++broadcasts; });
    }

    // Returns the properties logged since the lines were last forgotten, as "name = value", and
    // forgets them, so the next call starts afresh.
    std::vector<std::string> TakeProperties() {
        const std::string prefix = "product analytics: property ";
        std::vector<std::string> properties = game.log.Lines(prefix);
        for (std::string& property : properties) property.erase(0, prefix.size());
        game.log.ForgetLines();
        return properties;
    }

    TestGame game{{.patches = {{"GeneralSettings", "StartItems: [{ItemAsset: ItemAssets/Coin, Count: 7}]"}},
                   .staysInLoading = true}};
    int broadcasts = 0;

private:
    engine::Subscription _broadcasts;
};

// 3.5 s of play make three ticks. The 5 s after StopGame add none, yet they count as play time:
// 3.5 + 5 = 8.5.
TEST_F(Statistics, TickOnGameTimeAndCountPlayTimeAlsoWhilePaused) {
    StartAt(0);
    int ticks = 0;
    const auto watch = StatisticController::Instance().EveryOneSecond.Subscribe([&] { ++ticks; });
    game.RunFor(3.5f);
    LoadingManager::StopGame();
    game.RunFor(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(broadcasts, 3);
    EXPECT_NEAR(Facade::State().StatisticState.TotalTimeInGameInSeconds, 8.5, 0.1);
}

// Near 600,000 a float moves in steps of 0.0625, so a frame of 1/60 s added to one would be
// rounded away. The ten seconds must arrive all the same.
TEST_F(Statistics, PlayTimeKeepsItsPaceAfterHundredsOfHours) {
    StartAt(600'000);
    game.RunFor(10);
    EXPECT_NEAR(Facade::State().StatisticState.TotalTimeInGameInSeconds, 600'010, 0.15);
    EXPECT_TRUE(game.Events("Time funnel").empty());
}

// The runs last 45 s and 17 s, 62 s together: the marks 1 and 30 fall in the first run, 60 in the
// second, and the relaunch repeats none.
TEST_F(Statistics, TheFunnelSendsEachMarkOnceOverAllRuns) {
    StartAt(0);
    game.RunFor(45);
    game.Restart();
    game.RunFor(17);
    EXPECT_THAT(game.Events("Time funnel"), ElementsAre("Time funnel {time stamp: 1}", "Time funnel {time stamp: 30}",
                                                        "Time funnel {time stamp: 60}"));
    EXPECT_EQ(TakeProperties().back(), "LastTimeStamps = 60");
}

// A total of 45 s has passed the mark 30 but not 60, hence LastTimeStamps = 30. The relaunch comes
// 259,200 s later, which gives Days Since Install = 3.
TEST_F(Statistics, EveryRoundOfThePropertiesCountsALaunch) {
    StartAt(45);
    const int before = Facade::State().StatisticState.LaunchCount;
    game.Restart(3 * 24 * 60 * 60);
    game.Step(2);
    EXPECT_EQ(Facade::State().StatisticState.LaunchCount, before + 2)
        << "once as the statistics start and once as the analytics come up";
    game.log.ForgetLines();

    StatisticController::Instance().SetAllProperties();
    EXPECT_THAT(TakeProperties(), ElementsAre("TotalCoins = 7", "TotalGems = 0", "CurrentCoins = 7", "CurrentGems = 0",
                                              "PlayerSideKills = 0", "PlayerSideDeaths = 0", "LastTimeStamps = 30",
                                              "Days Since Install = 3", fmt::format("LaunchCount = {}", before + 3),
                                              "Rewarded viewed = 0", "Interstitial viewed = 0",
                                              "LastMiniQuest = Nothing", "LastMiniQuestStarted = Endless"));
}

// The coins go 7 - 4 + 10 = 13, while the total ignores the withdrawal: 7 + 10 = 17. The
// withdrawal, the ore and the kill by Enemy2 must leave no property.
TEST_F(Statistics, OnlyGainsOfCoinsAndGemsAndThePlayersScoreAreReported) {
    StartAt(0);
    game.log.ForgetLines();
    InventoryManager::Withdraw("Coin", 4);
    InventoryManager::AddToItem("Coin", 10);
    InventoryManager::AddToItem("Ore", 3);
    InventoryManager::AddToItem("Gem", 2);
    MatchState& match = Facade::State().MatchState;
    match.Restart();
    match.AddKill(CloneSide::Enemy2);
    match.AddKill(CloneSide::Player);
    match.AddDeath(CloneSide::Player);

    EXPECT_THAT(TakeProperties(), ElementsAre("TotalCoins = 17", "CurrentCoins = 13", "TotalGems = 2",
                                              "CurrentGems = 2", "PlayerSideKills = 1", "PlayerSideDeaths = 1"));
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(match.SideStatisticMatchStates[CloneSide::Enemy2].Kills, 1);
}

TEST_F(Statistics, PurchasesAreCountedReportedAndBroadcast) {
    StartAt(0);
    BuffAsset rage;
    rage.Id = "Rage";
    StatisticController& controller = StatisticController::Instance();
    controller.MakeGunShoot();
    controller.SpawnCloneByTrigger();
    controller.AddBuff(rage);

    const StatisticState& state = Facade::State().StatisticState;
    EXPECT_THAT((std::vector{state.GunShootCount, state.SpawnCloneByTriggerCount, state.BuffCounts.At("Rage")}),
                testing::Each(1));
    EXPECT_THAT(game.Events("Buy"), ElementsAre("Buy gun shot {}", "Buy big clone {}", "Buy clone buff {id: Rage}"));
    EXPECT_EQ(broadcasts, 3);
}

TEST(LastMiniQuests, FollowThePlayerThroughTheCampaign) {
    TestGame game({.content = {{"QuestAssets/QuestsAsset", R"({kind: QuestsAsset, QuestAssets: [
        {kind: KillQuestAsset, Id: A, ArenaSceneName: X, MiniQuestDatas: [{Name: A1, TargetCount: 1}, {Name: A2, TargetCount: 1}]},
        null,
        {kind: KillQuestAsset, Id: B, ArenaSceneName: X, MiniQuestDatas: [{Name: B1, TargetCount: 1}, {Name: B2, TargetCount: 1}]}]})"}},
                   .staysInLoading = true});
    struct Case {
        SavedStrings completed;
        std::string current;
        int count;
        std::string names;
    };
    // A count outside the quest's range is clamped: with two mini-quests, 99 gives A2 for both
    // names and -5 reads as 0. At 0 the completed name comes from the quest before, so B gives "A2
    // B1", and the null between A and B is passed over.
    for (const Case& progress :
         {Case{{}, "", 0, "Nothing A1"}, Case{{}, "A", 0, "Nothing A1"}, Case{{}, "A", 1, "A1 A2"},
          Case{{}, "A", 99, "A2 A2"}, Case{{}, "A", -5, "Nothing A1"}, Case{{}, "B", 1, "B1 B2"},
          Case{{"A"}, "", 0, "A2 B1"}, Case{{"A"}, "B", 0, "A2 B1"}, Case{{"A", "B"}, "B", 0, "B2 Nothing"}}) {
        QuestsState& quests = Facade::State().QuestsState;
        quests.CompletedQuests = progress.completed;
        quests.CurrentQuest = std::make_shared<QuestState>(progress.current);
        quests.CurrentQuest->CompletedMiniQuestCount = progress.count;
        // An empty id stands for no current quest. The pointer is cleared last because the count
        // above is written through it.
        if (progress.current.empty()) quests.CurrentQuest = nullptr;
        EXPECT_EQ(
            StatisticController::GetLastMiniQuestCompleted() + " " + StatisticController::GetLastMiniQuestStarted(),
            progress.names);
    }
}

}  // namespace

}  // namespace game
