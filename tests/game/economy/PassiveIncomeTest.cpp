/*
 * Tests income that gathers on a coin pile until the hero collects it. Produce sets the rate, the
 * controller adds to the pile once a second and refreshes its view every 3 s, and OnPile reads the
 * amount from the saved state. Timings are chosen to fall between those two beats.
 */
#include "game/economy/Fixtures.h"
#include "game/economy/income/PassiveIncomeController.h"

namespace game {

namespace {

/// A coin pile that holds 5 s of production and is looked at every 3 s.
support::GameSetup WithPile() {
    return {.objects = CoinPile,
            .patches = {{"GeneralSettings", "AddPassiveIncomeInterval: 1\nShowPassiveIncomeInterval: 3"}}};
}

void Produce(double perSecond) {
    // Rates add up: 1 and then 2 make 3/s.
    PassiveIncomeController::Instance().AddIncomePerSecond({Item("Coin"), perSecond});
}

double OnPile() {
    return Facade::State().PassiveIncomeState.PassiveIncomeStates.At("Coin").CurrentIncome;
}

TEST(PassiveIncome, PilesUpToItsCapAndGainsNothingWhileAway) {
    TestGame game(WithPile());
    Produce(1);
    Produce(2);
    EXPECT_EQ(TextAt(game, "Test/Pile/Tray/Rate"), "3/s");

    game.RunFor(2.5f);
    // Two of the one-second additions have run, 2 x 3 = 6, but the first look at 3 s is still to
    // come, so the heap stays hidden.
    EXPECT_EQ(OnPile(), 6);
    EXPECT_FALSE(IsShown(game, "Test/Pile/Heap"));

    game.Restart(3600);
    // The rate is not carried over the restart and has to be given again, unlike the 6 coins. The
    // hour away adds nothing.
    Produce(3);
    EXPECT_EQ(OnPile(), 6);
    EXPECT_TRUE(IsShown(game, "Test/Pile/Heap"));
    EXPECT_FALSE(IsShown(game, "Test/Pile/Full"));

    game.RunFor(6);
    // 6 + 6 x 3 would be 24, but the pile stops at 5 s of production, 5 x 3 = 15.
    EXPECT_EQ(OnPile(), 15);
    EXPECT_TRUE(IsShown(game, "Test/Pile/Full"));
}

TEST(PassiveIncome, ShowsOnceAWholeItemLiesThereAndKeepsTheFraction) {
    TestGame game(WithPile());
    Hold("Coin", 0);
    Produce(0.25);
    int collections = 0;
    const auto listening =
        PassiveIncomeController::Instance().OnIncomeCollected.Subscribe([&](const ItemAsset&) { ++collections; });

    // A whole coin lies there after 4 s, but the look at 3 s came too early and the next one is at
    // 6 s.
    game.RunFor(5.5f);
    EXPECT_FALSE(IsShown(game, "Test/Pile/Heap"));
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(game, "Test/Pile/Heap"); }, 1));
    game.RunFor(0.3f);

    StandAt(game, "Test/Pile");
    EXPECT_EQ(Held("Coin"), 1);
    // The cap is 5 x 0.25 = 1.25 coins. One whole coin is paid and the fraction stays on the pile.
    EXPECT_EQ(OnPile(), 0.25);
    EXPECT_EQ(collections, 1);
    EXPECT_FALSE(IsShown(game, "Test/Pile/Heap"));
}

TEST(PassiveIncome, ASaveThatTheCollectedItemsCauseNoLongerHasThemOnThePile) {
    TestGame game(SavingOnCoins(WithPile()));
    const double coins = Held("Coin");
    Produce(6);
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(game, "Test/Pile/Heap"); }, 4));
    const double collected = OnPile();
    ASSERT_GE(collected, 10) << "enough for a mini-quest, whose end saves";

    StandAt(game, "Test/Pile");
    // Collecting ends a mini-quest, which saves while the coins are being paid. If the pile were
    // emptied after paying, that save would hold the coins twice.
    game.KillAndRestart();
    EXPECT_EQ(Held("Coin"), coins + collected);
    EXPECT_EQ(OnPile(), 0);
}

TEST(PassiveIncome, AForcedItemShowsAtOnceAndMeltsWithoutARate) {
    TestGame game(WithPile());
    PassiveIncomeController::Instance().ForceShowIncomeTrigger(Item("Coin"));
    EXPECT_TRUE(IsShown(game, "Test/Pile/Heap"));
    EXPECT_EQ(OnPile(), 1);
    // With a rate of 0 the cap is 0 as well, so the next addition takes the forced coin away.
    game.RunFor(1.1f);
    EXPECT_EQ(OnPile(), 0);
}

TEST(PassiveIncome, AKindWithoutAPileIsReportedAndDropped) {
    TestGame game(WithPile());
    PassiveIncomeController::Instance().AddIncomePerSecond({Item("Gem"), 1});
    EXPECT_EQ(game.log.TakeErrors("Not found passiveIncomeLogic with itemAsset = Gem"), 1);
    // The rate is not stored for a kind that has no pile.
    EXPECT_EQ(PassiveIncomeController::Instance().GetCurrentIncomePerSecond(Item("Gem")), 0);
}

}  // namespace

}  // namespace game
