/*
 * Plays small campaigns of kill, mining and boss quests in a whole game and checks progress,
 * rewards, the saved state and what a restart makes of them. A test builds a setup with Campaign,
 * starts a TestGame on it and then causes kills, item changes or boss deaths for the running quest
 * to pick up. The helpers reach into the singletons of the game running at that moment, so a
 * TestGame has to exist before they are called. Boss tests wait for the unit anew after a restart
 * or map reload instead of keeping the old reference.
 */
#include <numeric>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ModelRenderer.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/HealthBarHolder.h"
#include "game/combat/units/Boss.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/core/Facade.h"
#include "game/match/MatchBed.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/BossController.h"
#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"
#include "game/ui/bars/HealthBar.h"
#include "support/FullSize.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// Three quests, played in the order given. The reward window never opens by itself.
GameSetup Campaign(const std::string& order = "QuestAssets/Kill, QuestAssets/Mine") {
    // Both bosses share this text and differ only in name and hit points, 100 and 400, so the hit
    // points tell which one a test has before it.
    const std::string boss =
        "Prefab: Templates/Units/BossGolem, Armor: Armors/BossGolem, Weapons: [Weapons/BossGolem], "
        "SpawnPosition: [0, 0, 40]";
    // The kill quest needs 2 + 1 = 3 kills and pays 100, then 1000, so the coin count shows which
    // rewards were paid. StartItems is emptied to make the counts begin at zero. All three quests
    // are defined whatever the order says, but only those listed in it are played.
    return {.content = {{"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [" + order + "]}"},
                        {"QuestAssets/Kill",
                         "{kind: KillQuestAsset, Id: Kill, ArenaSceneName: TestArena, MiniQuestDatas: ["
                         "{TargetCount: 2, RewardData: " +
                             Coins(100) + "}, {TargetCount: 1, RewardData: " + Coins(1000) + "}]}"},
                        {"QuestAssets/Mine",
                         "{kind: MiningQuestAsset, Id: Mine, ArenaSceneName: TestArena, ItemAsset: "
                         "ItemAssets/Ore, MiniQuestDatas: [{TargetCount: 10}, {TargetCount: 10}]}"},
                        {"QuestAssets/Boss",
                         "{kind: BossQuestAsset, Id: Boss, ArenaSceneName: TestArena, "
                         "MiniQuestDatas: [{TargetCount: 1}, {TargetCount: 1}], BossQuestDatas: ["
                         "{Name: First, MaxHp: 100, " +
                             boss + "}, {Name: Second, MaxHp: 400, " + boss + "}]}"}},
            .patches = {{"GeneralSettings", "StartItems: []\nMiniQuestRewardWindowDelay: 1000\nFinishWindowDelay: 2"}}};
}

// Null while no quest runs, as after the last mini quest. The shared pointer lets a test hold on
// to a finished quest and collect its rewards after the controller has let go of it.
std::shared_ptr<Quest> Running() {
    return QuestsController::Instance().Quest();
}

// Hands out the live state by reference, so a test can plant broken values in it for the next
// restart to read.
QuestsState& Saved() {
    return Facade::State().QuestsState;
}

// Announces kills through DamageManager without any unit having to die. The victims' side is
// fixed, since these tests vary only the killer's.
void CountKills(int count, CloneSide side = CloneSide::Player) {
    for (int kill = 0; kill < count; ++kill) DamageManager::NotifyOnKill(side, CloneSide::Enemy2);
}

// Bosses come after a delay, so this runs the game until the named one is current, for a limited
// time. The result refers to that boss alone; ask again for the next one.
UnitData& AwaitBoss(TestGame& game, const std::string& name) {
    EXPECT_TRUE(game.RunUntil([&] { return BossController::Instance().BossName() == name; }, 10));
    return *BossController::Instance().BossData();
}

TEST(Quests, OnlyThePlayersKillsCountAndACompletedMiniQuestIsSavedAtOnce) {
    TestGame game(Campaign());
    // The five rival kills leave no trace. The player's one kill is half of the first of two mini
    // quests, hence 0.5 / 2 = 0.25 of the bar.
    CountKills(5, CloneSide::Enemy1);
    CountKills(1);
    EXPECT_EQ(Running()->GetMiniQuestProgressText(), "击杀\n1/2");
    EXPECT_FLOAT_EQ(Running()->GetCurrentQuestProgress(), 0.25f);

    CountKills(1);
    EXPECT_THAT(game.Events("Miniquest completed"),
                ElementsAre("Miniquest completed {quest id: Kill, miniquest id: 1}"));
    EXPECT_THAT(game.Events("level_complete_1"), SizeIs(1));
    // A killed game leaves an earlier save than one that quits, so finding the second mini quest
    // at 0/1 shows that the completion was written when it happened.
    game.KillAndRestart();
    EXPECT_EQ(Running()->GetMiniQuestProgressText(), "击杀\n0/1");
    EXPECT_TRUE(Running()->CanCollectRewardMiniQuest());
}

TEST(Quests, TheLastMiniQuestFinishesTheMatchAndRewardsArePaidOldestFirst) {
    TestGame game(Campaign());
    const auto quest = Running();
    // One kill more than the quest needs; the surplus comes after its end and must do no harm.
    CountKills(4);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(QuestsController::Instance().GetCurrentQuestType(), QuestType::None);
    EXPECT_THAT(Saved().CompletedQuests, ElementsAre("Kill"));

    // The first call pays 100, the second adds 1000, and the third finds nothing left and leaves
    // the sum at 1100.
    for (const double coins : {100, 1100, 1100}) {
        quest->CollectRewardMiniQuest(MiniQuestGiveRewardType::Auto);
        EXPECT_EQ(Count("Coin"), coins);
    }
    EXPECT_EQ(quest->GetCurrentRewardData(), nullptr);

    // FinishWindowDelay is 2, so the mode is still Play after 1.9 and has changed by 2.1. The
    // StartPlay call that follows must not bring a finished match back into play.
    game.RunFor(1.9f);
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Play);
    game.RunFor(0.2f);
    GameModeManager::StartPlay();
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Finish);
    EXPECT_TRUE(Facade::State().MatchState.IsFinished);
}

TEST(Quests, MinedExcessCarriesOverAndSpendingSetsTheQuestBack) {
    TestGame game(Campaign("QuestAssets/Mine"));
    // Coins are not the quest's item and count for nothing. Of the 13 ore, 10 complete the first
    // mini quest and 3 carry over; withdrawing 4 leaves 3 - 4 = -1. The completed mini quest stays
    // completed, and the total is 13 - 4 = 9.
    InventoryManager::AddToItem("Coin", 50);
    InventoryManager::AddToItem("Ore", 13);
    InventoryManager::Withdraw("Ore", 4);
    EXPECT_THAT(Running()->GetMiniQuestProgressText(), StartsWith("资源\n-1/10<sprite"));
    EXPECT_EQ(Running()->State().MiningCount, 9);

    game.Restart();
    EXPECT_THAT(Running()->GetMiniQuestProgressText(), HasSubstr("-1/10"));
}

TEST(Quests, AMiniQuestOfNothingFillsItsShareOfTheBarEvenWhileSpendingHoldsItOpen) {
    GameSetup setup = Campaign("QuestAssets/Mine");
    std::string& mine = setup.content["QuestAssets/Mine"];
    // The closing bracket in the search text picks the last mini quest, as the first is followed
    // by a comma. The 18 is the length of the text replaced.
    mine.replace(mine.find("{TargetCount: 10}]"), 18, "{TargetCount: 0}]");
    TestGame game(setup);
    // Ten ore complete the first mini quest, and spending 3 puts the second at -3 of 0. A share
    // computed as count / target would divide by zero here; it has to count as full.
    InventoryManager::AddToItem("Ore", 10);
    InventoryManager::Withdraw("Ore", 3);
    EXPECT_THAT(Running()->GetMiniQuestProgressText(), HasSubstr("-3/0"));
    EXPECT_EQ(Running()->GetCurrentQuestProgress(), 1);
}

TEST(Quests, CarriedExcessIsSettledAtTheNextStartAndTheLastQuestIsReplayed) {
    TestGame game(Campaign("QuestAssets/Mine"));
    // One change of the inventory completes one mini quest at most: 25 ore finish the first and
    // leave 15, shown as 10/10, for the next start to settle.
    InventoryManager::AddToItem("Ore", 25);
    EXPECT_THAT(Running()->GetMiniQuestProgressText(), HasSubstr("10/10"));
    game.Restart();
    EXPECT_EQ(Running(), nullptr);

    game.Restart();
    // The only quest is done, so it is played again. Its id is not listed twice, and the last
    // field of the event tells the replay from the first time.
    InventoryManager::AddToItem("Ore", 10);
    InventoryManager::AddToItem("Ore", 10);
    EXPECT_THAT(Saved().CompletedQuests, ElementsAre("Mine"));
    EXPECT_THAT(game.Events("Quest completed"), ElementsAre(EndsWith("false}"), EndsWith("true}")));
    // Level numbers run on through a replay: two plays of two mini quests make the last one the
    // fourth.
    EXPECT_THAT(game.Events("level_complete_4"), SizeIs(1));
}

TEST(Quests, LeavingAtAnyMomentOfAQuestsEndPaysEveryRewardOnce) {
    // The short form keeps to the frames in which something changes: the Finish mode begins with frame 120 or 121.
    std::vector<int> everyFrame(200);
    std::iota(everyFrame.begin(), everyFrame.end(), 0);
    for (const int frames : support::ShortOrFull({0, 1, 119, 120, 121, 122, 200}, everyFrame)) {
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(fmt::format("{} after {} frames", isKilled ? "killed" : "quit", frames));
            TestGame game(Campaign());
            const auto quest = Running();
            CountKills(3);
            game.Step(frames);
            // Odd frame counts collect one reward by hand before leaving, so the restarts must pay
            // the remaining one without paying the first again.
            if (frames % 2 == 1) quest->CollectRewardMiniQuest(MiniQuestGiveRewardType::Auto);

            // The save that a killed game leaves precedes the quest's end, which is then caught up on.
            if (isKilled) game.KillAndRestart();
            // A start that only settles the old quest may run none itself, so a second one follows
            // to bring up the next quest.
            game.Restart();
            game.Restart();
            EXPECT_EQ(Count("Coin"), 1100);
            EXPECT_THAT(Saved().CompletedQuests, ElementsAre("Kill"));
            EXPECT_EQ(Running()->Asset().Id, "Mine");
        }
    }
}

TEST(Quests, ASaveThatDoesNotFitTheCampaignIsBroughtIntoIt) {
    TestGame game(Campaign());
    // An id that no quest has is logged as an error, and the campaign goes on with its first
    // uncompleted quest.
    Saved().CurrentQuest->Id = "Gone";
    game.Restart();
    EXPECT_EQ(game.log.TakeErrors("Gone"), 1);
    EXPECT_EQ(Running()->Asset().Id, "Kill");

    // The completed count is raised to 0, and the collected count of 99 is cut to match it, so no
    // reward is due. The huge negative progress is shown as 0.
    Saved().CurrentQuest->CompletedMiniQuestCount = -7;
    Saved().CurrentQuest->CollectRewardMiniQuestCount = 99;
    Saved().CurrentQuest->MiniQuestProgressCount = -1e9;
    game.Restart();
    EXPECT_EQ(Running()->GetMiniQuestProgressText(), "击杀\n0/2");
    EXPECT_FALSE(Running()->CanCollectRewardMiniQuest());

    // Now the completed count is cut to the quest's 2 and the collected count raised to 0, which
    // makes both rewards due: 100 + 1000.
    Saved().CurrentQuest->CompletedMiniQuestCount = 99;
    Saved().CurrentQuest->CollectRewardMiniQuestCount = -5;
    game.Restart();
    game.Restart();
    EXPECT_EQ(Count("Coin"), 1100);
    EXPECT_EQ(Running()->Asset().Id, "Mine");
}

TEST(Bosses, ComeOneAfterAnotherAndKeepTheirHitPointsOverARestart) {
    TestGame game(Campaign("QuestAssets/Boss"));
    EXPECT_EQ(Running()->GetCurrentQuestProgress(), 0) << "a fight that has not begun is not won";
    // The first boss has lost 60 of 100 and is one of two, so the bar stands at 0.6 / 2 = 0.3.
    Hurt(AwaitBoss(game, "First"), 60);
    EXPECT_FLOAT_EQ(Running()->GetCurrentQuestProgress(), 0.3f);

    game.Restart();
    UnitData& first = AwaitBoss(game, "First");
    EXPECT_EQ(first.Health().CurrentHp(), 40);
    const engine::Ref<engine::ModelRenderer> body = game.Get<Boss>().Owner().FindInChildren<engine::ModelRenderer>();
    Kill(first);
    EXPECT_FLOAT_EQ(Running()->GetCurrentQuestProgress(), 0.5f);
    const GeneralSettings& times = Facade::Settings();
    // The dissolve begins after both delays, so half its time later the value should be near 0.5.
    // The renderer was fetched before the kill, while the boss was sure to be there.
    game.RunFor(times.HideBossHealthBarDelay + times.StartDissolveBossDelay + times.DissolveBossTime / 2);
    EXPECT_NEAR(body->GetFloat("_DissolveValue"), 0.5, 0.1);

    UnitData& second = AwaitBoss(game, "Second");
    EXPECT_EQ(second.Health().CurrentHp(), 400);
    Kill(second);
    EXPECT_THAT(Saved().CompletedQuests, ElementsAre("Boss"));
}

TEST(Bosses, TheSceneMayEndDuringADissolveAndABadCountSkipsNoBoss) {
    TestGame game(Campaign("QuestAssets/Boss"));
    // The count lies far beyond the two bosses, yet the first one must still come.
    Saved().CurrentQuest->BossCount = 1000;
    game.ReloadMap();
    Kill(AwaitBoss(game, "First"));
    const GeneralSettings& times = Facade::Settings();
    game.RunFor(times.HideBossHealthBarDelay + times.StartDissolveBossDelay + times.DissolveBossTime / 2);
    game.ReloadMap();
    EXPECT_EQ(AwaitBoss(game, "Second").Health().CurrentHp(), 400);
}

TEST(Bosses, TheNextComesWhenTheCorpseLeavesBeforeTheBarIsHidden) {
    GameSetup setup = Campaign("QuestAssets/Boss");
    setup.patches["GeneralSettings"] += "\nBossDieTime: 0.5";
    TestGame game(setup);
    Kill(AwaitBoss(game, "First"));
    const GeneralSettings& times = Facade::Settings();
    // Guards the premise: with other settings the test would pass without reaching the case it is
    // about.
    ASSERT_LT(times.BossDieTime, times.HideBossHealthBarDelay) << "the corpse and its bar go before the hide";

    EXPECT_EQ(AwaitBoss(game, "Second").Health().CurrentHp(), 400);
    // The hide planned for the first boss must not fall on the bar of the second.
    EXPECT_TRUE(BossController::Instance().BossData()->Health().HealthBarHolder().HealthBar()->Owner().IsActive());
}

TEST(Bosses, OneWithoutAnEffectPointStillShowsItsBar) {
    GameSetup setup = Campaign("QuestAssets/Boss");
    setup.content["Templates/Units/Plain"] = "{template: Templates/Units/BossGolem, Boss: {_spawnEffectPoint: null}}";
    std::string& quest = setup.content["QuestAssets/Boss"];
    // Searching with the Units/ prefix spares the armor and weapon of the same name. The loop ends
    // because the replacement does not contain the text searched for.
    for (std::size_t at = quest.find("Units/BossGolem"); at != std::string::npos; at = quest.find("Units/BossGolem")) {
        quest.replace(at, 15, "Units/Plain");
    }
    TestGame game(setup);
    UnitData& boss = AwaitBoss(game, "First");
    EXPECT_TRUE(boss.Health().HealthBarHolder().HealthBar()->Owner().IsActive());
}

TEST(Bosses, StayAwayFromOtherQuests) {
    TestGame game(Campaign());
    // Waits past the moment at which a boss quest would have brought its first boss.
    game.RunFor(Facade::Settings().FirstBossSpawnDelay + 1);
    EXPECT_THAT(game.All<Boss>(), IsEmpty());
}

}  // namespace
}  // namespace game
