/*
 * Runs the sale of a building in a simulated game: coins leave the hero in payments, fly to the
 * place, and the building completes once the last has landed. House describes the scene and the
 * asset in YAML, StepIn puts the hero on the place, and the tests then run game time and compare
 * coins, saved debt, visible objects and logged events. The saved debt drops when a payment leaves
 * and the shown price when it lands, so the run times are chosen to fall between such moments.
 * Later tests complete buildings by condition and check what outlasts a restart.
 */
#include <vector>

#include "game/economy/Fixtures.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/economy/places/BuyManager.h"
#include "game/economy/places/SpendResourceSpeedController.h"
#include "game/framework/save/GameStateManager.h"

namespace game {

namespace {

constexpr const char* Place = "Test/House/Place";
constexpr const char* Look = "Test/House/Look";

/// A house for sale. Every 0.1 s a payment of 5 leaves, and lands 0.5 s later.
support::GameSetup House(double price, const std::string& assetFields = "", const std::string& fields = "") {
    // The two extra strings end up in different places: fields in the scene component, assetFields
    // in the asset. Both curves have equal values at 0 and 1, so neither the amount nor the delay
    // depends on how long the hero has stayed.
    return {.objects =
                "[{name: House, template: Templates/Buildings/Extension, position: [10, 0, 0], "
                "EmptyBuilding: {_asset: House, " +
                fields + "}}]",
            .overrides = R"(
Controllers:
  SpendResourceSpeedController: {ResourceCountCurve: [[0, 5], [1, 5]], DelaySpendResourcesCurve: [[0, 0.1], [1, 0.1]]}
  FlightItemsController: {WorldFlightItemData: {TimeFlight: 0.5}}
)",
            .content = {{"House", "{kind: EmptyBuildingAsset, Id: House, Sprite: Icons/Mint, Cost: " +
                                      Items("Coin", price) + ", " + assetFields + "}"}}};
}

const BuildingPlaceState& Saved() {
    // Looked up at each call, so it can be used again after a restart. The result is dereferenced
    // unchecked, so House must have a saved state by then.
    return GameStateManager::TryGetBuildingState("House", SaveBuildingType::Always)->BuildingPlaceState;
}

void StepIn(TestGame& game) {
    // Times in the tests count from the hero's arrival, in a scene that has already run for 0.3 s.
    game.RunFor(0.3f);
    StandAt(game, Place);
}

TEST(BuildingPlace, TheDebtDropsWithEachPaymentAndThePriceWithEachLanding) {
    TestGame game(House(23));
    Hold("Coin", 100);
    EXPECT_FALSE(IsShown(game, Look));
    StepIn(game);

    // Five payments clear 23: four of 5 and a last one of 3. They take about 0.5 s and the first
    // lands at about 0.6 s, so the coins are gone while the sign still shows the full price.
    ASSERT_TRUE(game.RunUntil([] { return Saved().IsPreBuilt; }, 0.6f));
    EXPECT_EQ(Held("Coin"), 77);
    EXPECT_EQ(TextAt(game, "Test/House/Place/Mark/Price"), R"(23<sprite name="Coin">)");

    const BuildingPlace& place = game.Get<BuildingPlace>();
    std::vector<double> shown;
    // Subscribed before the first landing, so that all five are recorded.
    const auto listening =
        game.Get<BuildingPlace>().OnProgressChanged.Subscribe([&] { shown.push_back(place.LeftToBuildItem().Count); });
    game.RunFor(0.6f);
    EXPECT_THAT(shown, ElementsAre(18, 13, 8, 3, 0));
    EXPECT_THAT(game.Events("Object purchased"), ElementsAre("Object purchased {object id: House, cost: 23}"));
    EXPECT_FALSE(IsShown(game, Place));
    EXPECT_TRUE(IsShown(game, Look));
    // The look may still be scaling here, so this is just an upper bound. It has to rest at 1 once
    // StagesScaleTime has passed.
    EXPECT_LT(game.At(Look).GetTransform().LocalScale().x, 1.5f);
    game.RunFor(Facade::Settings().StagesScaleTime);
    EXPECT_FLOAT_EQ(game.At(Look).GetTransform().LocalScale().x, 1);
}

// Repeats the whole purchase, quitting one frame later each time, until a run completes before it
// quits. The restart thus falls before, between and after payments and landings.
TEST(BuildingPlace, QuittingAtAnyFrameOfAPaymentNeitherLosesNorDoublesACoin) {
    bool wasBuilt = false;
    for (int frames = 0; !wasBuilt; ++frames) {
        SCOPED_TRACE(frames);
        // Ends the loop should the house never complete.
        ASSERT_LT(frames, 120);
        TestGame game(House(12));
        Hold("Coin", 100);
        StepIn(game);
        game.Step(frames);
        // Both flags are read before the restart, which by itself completes a house that was paid
        // off.
        wasBuilt = Saved().IsBuilt;
        const bool wasPaidOff = Saved().IsPreBuilt;

        game.Restart();
        // Coins held less coins owed is 100 - 12 = 88 at any frame: 95 - 7 after the first
        // payment, 88 - 0 after the last.
        ASSERT_EQ(Held("Coin") - Saved().LeftBuildCount, 88);
        ASSERT_EQ(IsShown(game, Look), wasPaidOff);
        if (!wasPaidOff) StepIn(game);
        ASSERT_TRUE(game.RunUntil([] { return Saved().IsBuilt; }, 2));
        ASSERT_EQ(Held("Coin"), 88);

        // One that was paid off but not yet complete comes back built, without the event.
        ASSERT_THAT(game.Events("Object purchased"), SizeIs(wasPaidOff && !wasBuilt ? 0 : 1));
    }
}

TEST(BuildingPlace, ASaveThatAPaymentCausesHoldsThatPayment) {
    TestGame game(SavingOnCoins(House(50)));
    InventoryManager::AddToItem("Coin", 100);  // The excess waits for the next change: the first payment.
    const double coins = Held("Coin");
    StepIn(game);
    // Time enough for more than one payment. The kill falls back to the last save, made during the
    // first payment, so exactly 5 must be missing from the coins and from the debt. A save written
    // between those two changes would break one of the figures.
    game.RunFor(0.3f);

    game.KillAndRestart();
    EXPECT_EQ(Held("Coin"), coins - 5);
    EXPECT_EQ(Saved().LeftBuildCount, 45);
}

// With 3 coins in hand the payment shrinks from 5 to 3 and leaves 97 owed. The video is offered
// when the hero stands there with nothing left, neither before that nor after he goes.
TEST(BuildingPlace, TakesWhatTheHeroHasAndThenOffersAVideo) {
    TestGame game(House(100));
    Hold("Coin", 3);
    StepIn(game);
    EXPECT_FALSE(game.Get<BuildingPlace>().CanShowAdsButton());

    game.RunFor(1);
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_EQ(Saved().LeftBuildCount, 97);
    EXPECT_TRUE(game.Get<BuildingPlace>().CanShowAdsButton());
    StepAway(game);
    EXPECT_FALSE(game.Get<BuildingPlace>().CanShowAdsButton());
}

TEST(BuildingPlace, OneThatAppearsUnderTheHeroWaitsBeforeItCharges) {
    TestGame game(House(100, "ShowPlaceConditions: [" + Flipped("Show") + "]"));
    Hold("Coin", 100);
    StepIn(game);
    EXPECT_FALSE(IsShown(game, Place));

    Flip("Show");
    // The hero already stands where the place appears, so nothing may leave for 2 s. The first
    // payment then has to come within the next 0.2 s.
    game.RunFor(2);
    EXPECT_EQ(Held("Coin"), 100);
    game.RunFor(0.2f);
    EXPECT_EQ(Held("Coin"), 95);
}

TEST(BuildingPlace, ALockedOneTakesNothingAndSaysWhatOpensIt) {
    const std::string locked = "Test/House/Place/Mark/Sign/Locked";
    {
        const TestGame game(House(100, "LockPlaceCondition: {kind: BaseLevelConditionData, Level: 3}"));
        EXPECT_EQ(TextAt(game, locked), Facade::Settings().BaseLevelConditionPrefixText + "3");
    }
    TestGame game(House(100, "LockPlaceCondition: " + Flipped("Open")));
    Hold("Coin", 100);
    // The hero stays on the locked place. Once it opens, the first payment leaves after the usual
    // 0.1 s, without the wait of a place that has just appeared; 0.15 s leaves room for one
    // payment.
    StepIn(game);
    game.RunFor(1);
    EXPECT_TRUE(IsShown(game, locked));
    EXPECT_EQ(Held("Coin"), 100);

    Flip("Open");
    game.RunFor(0.15f);
    EXPECT_FALSE(IsShown(game, locked));
    EXPECT_EQ(Held("Coin"), 95);
}

TEST(BuildingPlace, PaymentsGrowWithThePriceAndTheStayAndStartOverOnReturn) {
    support::GameSetup setup = House(1e6);
    // Replaces all the overrides of House, so the flat curve gives way to one that rises from 2 to
    // 4.
    setup.overrides = "{Controllers: {SpendResourceSpeedController: {ResourceCountCurve: [[0, 2], [1, 4]]}}}";
    TestGame game(setup);
    SpendResourceSpeedController& speed = game.Get<SpendResourceSpeedController>();
    StepIn(game);
    game.RunFor(1.5f);
    // The curve has reached its last value, 4, which is the payment for a price of 100. For 10'000
    // the result is 15 times as large, 60, and after the hero leaves it is back to 15 * 2 = 30.
    EXPECT_EQ(speed.GetCurrentResourceCountFromMaxValue(100), 4);
    EXPECT_EQ(speed.GetCurrentResourceCountFromMaxValue(10'000), 60);

    StepAway(game);
    EXPECT_EQ(speed.GetCurrentResourceCountFromMaxValue(10'000), 30);
}

TEST(BuildingPlace, ConstantCurvesOfASingleKeyKeepTheirValue) {
    support::GameSetup setup = House(100);
    setup.overrides =
        "{Controllers: {SpendResourceSpeedController: {ResourceCountCurve: [[0, 5]], DelaySpendResourcesCurve: [[0, "
        "0.1]]}}}";
    TestGame game(setup);
    Hold("Coin", 100);
    StepIn(game);
    // Payments leave at 0.1, 0.2 and 0.3 s, so 3 * 5 = 15 of the 100 are gone.
    game.RunFor(0.35f);
    EXPECT_EQ(Saved().LeftBuildCount, 85);
}

TEST(BuildingPlace, ItsShareOfThePriceStaysWithinTheWhole) {
    {
        TestGame game(House(100));
        // Owed from when the house cost more than it does now.
        GameStateManager::TryGetBuildingState("House", SaveBuildingType::Always)->BuildingPlaceState.LeftBuildCount =
            150;
        game.Restart();
        // Unbounded, the progress would be 1 - 150 / 100 = -0.5.
        EXPECT_EQ(game.Get<BuildingPlace>().GetProgress(), 0);
    }
    // With a price of 0 the share would be 0 / 0, so it needs a fixed answer.
    const TestGame game(House(0));
    EXPECT_EQ(game.Get<BuildingPlace>().LeftToBuildNormalValue(), 0);
}

TEST(BuildingPlace, OneWithoutAPriceTakesNothing) {
    support::GameSetup setup = House(0);
    // The asset has no Cost field at all, unlike House(0), which has a cost with a count of 0.
    setup.content["House"] = "{kind: EmptyBuildingAsset, Id: House, Sprite: Icons/Mint}";
    TestGame game(setup);
    Hold("Coin", 100);
    StepIn(game);
    game.RunFor(1);
    EXPECT_EQ(Held("Coin"), 100);
    EXPECT_FALSE(game.Get<BuildingPlace>().CanShowAdsButton());
}

TEST(Building, AFreeOneCompletesOnceAndItsPlaceNeverComesBack) {
    TestGame game(House(100, "ShowPlaceConditions: [" + Flipped("Show") + "]",
                        "_isBuildByDefault: true, _buildByConditionData: " + Flipped("Gift")));
    EXPECT_FALSE(IsShown(game, Look));
    Flip("Gift");
    EXPECT_TRUE(IsShown(game, Look));
    // The condition for showing the place is met only after the house is built, and must not bring
    // the place back.
    Flip("Show");
    EXPECT_FALSE(IsShown(game, Place));

    game.Restart();
    // The building is already complete after the restart, so even a forced purchase is refused and
    // logs no second event.
    EXPECT_FALSE(BuyManager::TryForceBuy(game.Get<AbstractBuilding>().Asset()));
    EXPECT_THAT(game.Events("Object purchased"), SizeIs(1));
}

TEST(Building, HideConditionsRemoveItForGood) {
    TestGame game(House(100, "HideAllConditions: [" + Flipped("Hide") + "]", "_isBuildByDefault: true"));
    Flip("Hide");
    EXPECT_FALSE(IsShown(game, Look));
    game.Restart();
    EXPECT_FALSE(IsShown(game, Look));
    EXPECT_FALSE(IsShown(game, Place));
}

TEST(Building, ItsEndViewsStartAMomentAfterCompletionAndAtOnceInLaterScenes) {
    support::GameSetup setup = House(5, "", "_isBuildByDefault: true, _buildByConditionData: " + Flipped("Build"));
    // Index 2 is just inside the braces of House, index 1 just before them. The component must go
    // in first: after the second insert, index 2 would lie inside Goal.
    setup.objects.insert(2, "BuildingStagesView: {_endActivateViews: [../Walker]}, ");
    setup.objects.insert(1, R"({name: Goal, position: [-10, 0, 20]},
        {name: Walker, position: [-10, 0, 0], NavAgent: {},
         PatrolMovement: {_isNeedActivate: true, _agent: ., _data: {PatrolPoints: [../Goal]}}}, )");
    TestGame game(setup);
    const auto isWalking = [&] { return game.At("Test/Walker").GetTransform().Position().z > 0.01f; };
    // Two seconds pass before completion, so the delay checked below cannot be one that counts
    // from the start of the scene.
    game.RunFor(2);
    Flip("Build");
    game.RunFor(1);
    EXPECT_FALSE(isWalking());
    EXPECT_TRUE(game.RunUntil(isWalking, 0.5f));

    game.Restart();
    // The limit of 0.4 s is shorter than the delay after completion, which lasted more than 1 s.
    EXPECT_TRUE(game.RunUntil(isWalking, 0.4f));
}

TEST(Building, EveryOneOfManyPartsAppears) {
    constexpr int PartCount = 45;  // Where a hundredth of a share, in single precision, ends above 1.
    std::string parts;
    std::string names;
    for (int part = 0; part < PartCount; ++part) {
        parts += fmt::format("{}{{name: P{}}}", part > 0 ? ", " : "", part);
        names += fmt::format("{}../Parts/P{}", part > 0 ? ", " : "", part);
    }
    support::GameSetup setup = House(5, "", "_isBuildByDefault: true, _buildByConditionData: " + Flipped("Build"));
    // As above, the inner insert comes before the outer one. Parts becomes a sibling of House,
    // which is why the names begin with "../Parts/".
    setup.objects.insert(2, "BuildingStagesView: {_buildingParts: [" + names + "]}, ");
    setup.objects.insert(1, "{name: Parts, children: [" + parts + "]}, ");
    TestGame game(setup);
    EXPECT_FALSE(IsShown(game, "Test/Parts/P0"));

    Flip("Build");
    EXPECT_TRUE(IsShown(game, "Test/Parts/P44"));
    EXPECT_FALSE(IsShown(game, Place));
}

TEST(Building, OneThatLastsAMatchIsForSaleAgainInTheNext) {
    TestGame game(House(5, "SaveBuildingType: Match"));
    Hold("Coin", 5);
    StepIn(game);
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(game, Look); }, 1));
    game.Restart();
    EXPECT_TRUE(IsShown(game, Look));

    // An ordinary restart keeps the building; a map reloaded after a finished match has to forget
    // it and owe the full 5 again.
    Facade::State().MatchState.IsFinished = true;
    game.ReloadMap();
    EXPECT_FALSE(IsShown(game, Look));
    EXPECT_EQ(game.Get<BuildingPlace>().LeftToBuildValue(), 5);
}

TEST(Visibility, FollowsItsTwoListsOfConditions) {
    TestGame game({.objects = fmt::format(
                       "[{{name: Sign, UpdateVisibilityView: {{ShowConditionDatas: [{}], HideConditionDatas: [{}]}}}}]",
                       Flipped("Show"), Flipped("Hide"))});
    EXPECT_FALSE(IsShown(game, "Test/Sign"));
    Flip("Show");
    EXPECT_TRUE(IsShown(game, "Test/Sign"));
    // Both lists hold now, and hiding wins.
    Flip("Hide");
    EXPECT_FALSE(IsShown(game, "Test/Sign"));
    game.Restart();
    EXPECT_FALSE(IsShown(game, "Test/Sign"));
}

}  // namespace

}  // namespace game
