/*
 * Covers pick-ups from drop to payment, their saved form, explosions and the bonuses that a quest
 * spawns on a timer. Most tests place the hero beside an item, let time run and compare the coins
 * held with the items still lying there. An emptied reference or an empty item list stands for a
 * collected or expired one. The saved pick-ups are also restarted, both normally and by a kill
 * that falls back on the last save.
 */
#include <vector>

#include "game/economy/Fixtures.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"

namespace game {

namespace {

constexpr engine::Vec3 Spot{10, 0, 0};

// The result is a reference that turns empty once the item is destroyed, so callers can test
// whether it was collected.
engine::Ref<AbstractPickUpItem> DropCoins(double count) {
    return PickUpItemFactory::CreateItem(engine::Resources::LoadTemplate<AbstractPickUpItem>("Templates/PickUps/Coin"),
                                         Spot, engine::NoRotation,
                                         RewardExtensions::CreateGiveItemsRewardData({Item("Coin"), count}));
}

TEST(PickUps, WaitOutTheirDelayAndPayOnce) {
    TestGame game;
    Hold("Coin", 0);
    game.MoveHero(Spot + engine::Right);
    const auto item = DropCoins(5);

    game.RunFor(0.9f);
    // At 0.9 s the item still waits although the hero has stood beside it from the start. Half a
    // second later it has been paid and is gone.
    EXPECT_FALSE(item->AlwaysPickUp());
    game.RunFor(0.5f);
    EXPECT_FALSE(item);
    EXPECT_EQ(Held("Coin"), 5);
}

TEST(PickUps, AreLetGoByAHeroWhoLeavesDuringTheDelay) {
    TestGame game;
    const auto item = DropCoins(5);
    game.MoveHero(Spot + engine::Right);
    // The hero leaves before the delay ends. The item must drop him as its collector, or it would
    // fly after him when the delay runs out.
    StepAway(game);
    game.RunFor(2);
    ASSERT_TRUE(item);

    game.MoveHero(Spot + engine::Right);
    // The delay has passed meanwhile, so on his return the item is ready without another wait.
    EXPECT_TRUE(item->AlwaysPickUp());
}

/// A saved pick-up of 40 coins beside the hero.
support::GameSetup WithPurse() {
    return {.objects =
                "[{name: Purse, template: Templates/PickUps/Coin, position: [1, 0, 0], "
                "AbstractPickUpItem: {_data: {IsInitManually: true, IsNeedSave: true, SaveId: Purse, "
                "RewardData: " +
                CoinReward(40) + "}}}]"};
}

TEST(PickUps, ASavedOneNeverReturns) {
    TestGame game(WithPurse());
    Hold("Coin", 0);
    // Nothing has been collected yet, so the purse has to come back after this restart and pay its
    // 40 coins.
    game.Restart();
    game.RunFor(2);
    EXPECT_EQ(Held("Coin"), 40);

    game.Restart();
    game.Step();
    EXPECT_THAT(game.All<AbstractPickUpItem>(), IsEmpty());
}

TEST(PickUps, ASavedOneThatFliesInNoTimeIsNotPaidAgainAtTheNextStart) {
    support::GameSetup setup = WithPurse();
    // Both edits work on the YAML text and must come before the game is built from it. Index 2
    // lies just behind the opening "[{", so the movement becomes the first entry of the object.
    setup.objects.insert(2, "PickUpItemMovement: {_toCollectorTime: 0}, ");
    // Replacing zero characters inserts the delay in front of the found key. If that key is
    // renamed, find returns npos and replace throws.
    setup.objects.replace(setup.objects.find("IsInitManually"), 0, "PickUpDelay: 0, ");
    TestGame game(setup);
    Hold("Coin", 0);
    game.Restart();
    // Without delay or flight time the purse is collected and paid almost at once, so its mark as
    // taken has to be reached on this short path too.
    game.RunFor(1);
    EXPECT_EQ(Held("Coin"), 40);

    game.Restart();
    game.RunFor(1);
    EXPECT_EQ(Held("Coin"), 40);
}

TEST(PickUps, ASaveThatTheRewardCausesDoesNotOfferItAgain) {
    TestGame game(SavingOnCoins(WithPurse()));
    const double coins = Held("Coin");
    game.RunFor(2);

    // The coins trigger a save while the reward is being given. After the kill that save is what
    // counts: it must hold the 40 coins and also know that the purse is gone.
    game.KillAndRestart();
    game.Step();
    EXPECT_EQ(Held("Coin"), coins + 40);
    EXPECT_THAT(game.All<AbstractPickUpItem>(), IsEmpty());
}

TEST(PickUps, AnExplosionFreesThemAndPushesThoseWithinItsReachAway) {
    TestGame game({.objects = R"(
- {name: Near, template: Templates/PickUps/Coin, position: [11, 0, 0]}
- {name: Far, template: Templates/PickUps/Coin, position: [6, 0, 0]}
)"});
    const auto items = game.All<AbstractPickUpItem>();
    ASSERT_THAT(items, SizeIs(2));
    // Near lies 1 unit from the centre and Far 4 units. The same explosion reaches the first,
    // which loses its parent and slides outward, and leaves the second where it was.
    for (const AbstractPickUpItem* item : items) item->Movement().LaunchExplosion(Spot);
    game.RunFor(0.3f);

    EXPECT_EQ(items[0]->Owner().Parent(), nullptr);
    EXPECT_GT(items[0]->GetTransform().Position().x, 11.02f);
    EXPECT_NEAR(items[1]->GetTransform().Position().x, 6, 0.01f);
}

TEST(PickUps, TheTestSpawnerThrowsOneThatComesDownAgain) {
    TestGame game({.objects = "[{name: Aid, position: [10, 0.5, 0], TestPickUpItemSpawner: "
                              "{_pickUpItem: Templates/PickUps/Gem, _spawnPoint: .}}]"});
    const engine::Transform& item = game.Get<AbstractPickUpItem>().GetTransform();
    game.RunFor(0.4f);
    // The item starts around height 0.5, so more than 1.5 after 0.4 s shows an upward throw.
    EXPECT_GT(item.Position().y, 1.5f);
    game.RunFor(4);
    EXPECT_NEAR(item.Position().y, 0, 0.2f);
}

/// Three points, a spawn every 2 s once "Go" is flipped, at most two at once, each for 10 s.
support::GameSetup WithBonuses(const std::vector<std::string>& rewards, const std::string& prefab = "Gift") {
    // The mini-quest target of a million keeps the quest from ending while the bonuses are
    // watched.
    std::string quest = R"(
kind: KillQuestAsset
Id: Test
ArenaSceneName: TestArena
MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]
SpawnRewardsDatas:
  DelayTrySpawnReward: 2
  LifeTimeReward: 10
  SpawnRewardPointsPrefab: Points
  ActivateCondition: )" +
                        Flipped("Go") + "\n  RewardDatas:\n";
    for (const std::string& reward : rewards) {
        // An empty prefab leaves the key out of the row, which gives a reward without a template.
        const std::string item = prefab.empty() ? "" : ", PickUpItemPrefab: Templates/PickUps/" + prefab;
        quest += "    - {RewardData: " + reward + item + "}\n";
    }
    const std::string points = R"(
SpawnRewardPoints: {_points: [A, B, C]}
children: [{name: A, position: [10, 0, 0]}, {name: B, position: [20, 0, 0]}, {name: C, position: [10, 0, 10]}]
)";
    return {.content = {{"QuestAssets/Test", quest}, {"Points", points}}};
}

TEST(TimedBonuses, AppearOneByOneUpToTheirMaximumAndExpire) {
    TestGame game(WithBonuses({CoinReward(1), CoinReward(2), CoinReward(3)}));
    // The 3 s before the flip would be enough for a spawn. The first sample of 0 shows that the
    // timer did not run then.
    game.RunFor(3);
    Flip("Go");

    std::vector<std::size_t> counts;
    game.RunFor(1);
    // Samples fall at 1, 3, 5 and so on up to 13 s after the flip, between the spawns at 2 and 4
    // s. The first bonus expires at 12 s and the second at 14 s, hence the final 1. The loop also
    // advances after its last sample, so it ends at 15 s.
    for (int sample = 0; sample < 7; ++sample, game.RunFor(2)) counts.push_back(game.All<AbstractPickUpItem>().size());
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 2, 2, 2, 1));

    game.RunFor(2);
    const auto lying = game.All<AbstractPickUpItem>();
    ASSERT_THAT(lying, SizeIs(2));
    // Two bonuses must not share a point.
    EXPECT_NE(lying[0]->GetTransform().Position(), lying[1]->GetTransform().Position());
}

TEST(TimedBonuses, ARewardLiesOnlyOnceAndComesAgainWhenCollected) {
    TestGame game(WithBonuses({CoinReward(7)}));
    Hold("Coin", 0);
    Flip("Go");
    // There was time for three tries, at 2, 4 and 6 s, but the one reward is already lying there.
    game.RunFor(7);
    ASSERT_THAT(game.All<AbstractPickUpItem>(), SizeIs(1));

    game.MoveHero(game.Get<AbstractPickUpItem>().GetTransform().Position() + engine::Right);
    // The item has lain longer than its pick-up delay, so 0.3 s is enough for the payment.
    game.RunFor(0.3f);
    EXPECT_EQ(Held("Coin"), 7);
    StepAway(game);
    game.RunFor(2);
    EXPECT_THAT(game.All<AbstractPickUpItem>(), SizeIs(1));
}

TEST(TimedBonuses, ABuffVanishesAndStaysAwayWhileTheHeroHasIt) {
    TestGame game(WithBonuses({"{kind: GiveBuffRewardData, _buffAsset: BuffAssets/CloneRage}"}));
    Flip("Go");
    game.RunFor(3);
    ASSERT_THAT(game.All<AbstractPickUpItem>(), SizeIs(1));

    BuffController::Instance().AddBuff(*engine::Resources::Load<BuffAsset>("BuffAssets/CloneRage"));
    game.Step();
    EXPECT_THAT(game.All<AbstractPickUpItem>(), IsEmpty());
    // 5 s leave room for at least two more tries, which must pass over the buff that is running.
    game.RunFor(5);
    EXPECT_THAT(game.All<AbstractPickUpItem>(), IsEmpty());
}

TEST(TimedBonuses, AMissingTemplateIsReportedAtEveryTry) {
    TestGame game(WithBonuses({CoinReward(1)}, ""));
    Flip("Go");
    game.RunFor(5);
    // The tries at 2 s and 4 s log one error apiece.
    EXPECT_EQ(game.log.TakeErrors("SpawnRewardsController: PickUpItemPrefab is null"), 2);
}

}  // namespace

}  // namespace game
