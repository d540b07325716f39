/*
 * Checks the rules of single kinds of buildings in a simulated game: buff labs, guns, clone vats,
 * healing, quarries, doors and capsules. Built and Capsule describe a scene with one building and
 * replace some asset fields, so that times and prices are small round numbers. The tests then move
 * the hero, run game time or restart after a given number of seconds, and read gems, health, saved
 * state and visible objects. Game time is mostly cut just short of a threshold and then just past
 * it, so a changed duration usually means changing the run times as well.
 */
#include <vector>

#include "engine/canvas/Image.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneController.h"
#include "game/economy/Fixtures.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/kinds/CapsuleBuildingAsset.h"
#include "game/economy/kinds/ChangeCostLogic.h"
#include "game/economy/kinds/CloneBuffBuilding.h"
#include "game/economy/kinds/GunBuilding.h"
#include "game/economy/kinds/TwoPointsMovement.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/save/BuildingState.h"
#include "game/framework/save/GameStateManager.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

namespace {

constexpr const char* Pad = "Test/B/Pad";

/// One shipped building, "Test/B", built from the start, with some fields of its asset replaced.
support::GameSetup Built(const std::string& prefab, const std::string& kind, const std::string& asset,
                         const std::string& patch) {
    // The asset name is used twice, for the reference in the scene and for the patch, so the
    // patched fields are those the building reads. With no build condition given,
    // _isBuildByDefault completes it from the start.
    return {.objects = fmt::format("[{{name: B, template: Templates/Buildings/{}, position: [10, 0, 0], "
                                   "{}: {{_asset: Buildings/{}, _isBuildByDefault: true}}}}]",
                                   prefab, kind, asset),
            .patches = {{"Buildings/" + asset, patch}}};
}

const BuffAsset& Buff(const std::string& id) {
    // Dereferenced unchecked, so the id must name an existing asset.
    return *engine::Resources::Load<BuffAsset>("BuffAssets/" + id);
}

/// A buff for 3 gems the first time and 5 after that, which lasts 100 s.
std::string BuffTerms(const std::string& id) {
    // The condition counts purchases of this same buff, so the first purchase is what raises the
    // price from 3 to 5.
    return fmt::format(
        "Duration: 100\nStartCost: {}\nCost: {}\n"
        "UnlockGeneralCostConditionData: {{kind: ReachedBuyBuffCountConditionData, _buffAsset: BuffAssets/{}, _count: "
        "1}}",
        Items("Gem", 3), Items("Gem", 5), id);
}

support::GameSetup Lab() {
    support::GameSetup setup = Built("CloneLab", "CloneBuffBuilding", "CloneLab", "StartBuffTime: 0.5");
    // Index 1 lies before the building in the list, so Buffs becomes its sibling and reaches it as
    // "../B".
    setup.objects.insert(1, "{name: Buffs, CloneBuffController: {CloneBuffBuildings: [../B]}}, ");
    setup.patches["BuffAssets/CloneRage"] = BuffTerms("CloneRage");
    return setup;
}

TEST(BuffSale, WaitsAfterCompletionForAHeroWhoWasThereAlready) {
    TestGame game(Lab());
    Hold("Gem", 20);
    StandAt(game, Pad);
    // StartBuffTime alone would be over after 0.5 s. That nothing is sold by 2.2 s shows a further
    // wait for a hero who was on the pad from the start; the sale then falls before 2.7 s.
    game.RunFor(2.2f);
    EXPECT_EQ(Held("Gem"), 20);
    game.RunFor(0.5f);
    EXPECT_EQ(Held("Gem"), 17);

    // The purchase itself raised the price; what is reported is what was paid.
    EXPECT_THAT(game.Events("Gems_spend"), ElementsAre("Gems_spend {itemId: CloneRage, value: 3}"));
}

TEST(BuffSale, NeedsAnUnbrokenStayWithThePriceInHand) {
    TestGame game(Lab());
    Hold("Gem", 3);
    game.RunFor(1);
    // Two visits of 0.35 s add up to more than the 0.5 s needed, but neither is long enough alone.
    // A timer that kept its value between visits would sell here.
    for (int visit = 0; visit < 2; ++visit) {
        StandAt(game, Pad);
        game.RunFor(0.35f);
        StepAway(game);
    }
    Hold("Gem", 2);
    StandAt(game, Pad);
    // Long enough, but one gem short of the starting price of 3.
    game.RunFor(1);
    EXPECT_FALSE(BuffController::Instance().HasBuff(Buff("CloneRage")));

    // The hero has not moved, so the third gem is all that was lacking.
    Hold("Gem", 3);
    game.RunFor(0.6f);
    EXPECT_TRUE(BuffController::Instance().HasBuff(Buff("CloneRage")));
}

TEST(BuffSale, TheLabCountsDownAcrossARestartAndOpensAtItsGeneralPrice) {
    TestGame game(Lab());
    BuffController::Instance().AddBuff(Buff("CloneRage"));
    // One counted purchase meets the condition in BuffTerms, so the price shown later is 5 and not
    // 3.
    Facade::State().StatisticState.BuffCounts["CloneRage"] = 1;
    // Of 100 s, 70 remain, and a step later slightly less, which shows as 1:09.
    game.Restart(30);
    game.Step();
    EXPECT_FALSE(game.Get<CloneBuffBuilding>().GetIsUnlocked());
    EXPECT_THAT(TextAt(game, "Test/B/Pad/Time/Text"), testing::StartsWith("1:0"));
    EXPECT_FALSE(IsShown(game, "Test/B/Pad/Price/Text"));

    // 110 s have passed in all, more than the buff lasts, so the price replaces the countdown.
    game.Restart(80);
    game.RunFor(1.1f);
    EXPECT_TRUE(IsShown(game, "Test/B/Pad/Price/Text"));
    EXPECT_EQ(TextAt(game, "Test/B/Pad/Price/Text"), R"(5<sprite name="Gem">)");
}

TEST(PotionSale, SellsOneAtATimeToAHeroWhoCanPay) {
    const TestGame game({.patches = {{"BuffAssets/PotionMight", BuffTerms("PotionMight")}}});
    // The casts are unchecked and hold as long as both ids name player buffs.
    const auto& might = static_cast<const PlayerBuffAsset&>(Buff("PotionMight"));
    const auto& vigor = static_cast<const PlayerBuffAsset&>(Buff("PotionVigor"));
    ChangeCostLogic price;
    price.Init(might.UnlockGeneralCostConditionData, might.StartCost, might.Cost, nullptr);

    Hold("Gem", 2);
    EXPECT_FALSE(BuyManager::TryBuy(might, price));
    Hold("Gem", 9);
    EXPECT_TRUE(BuyManager::TryBuy(might, price));
    // The hero has 9 - 3 = 6 gems and the price is now 5, so it is the active potion and not the
    // money that prevents this sale.
    EXPECT_FALSE(BuyManager::TryBuy(vigor, price));
    // A forced purchase takes no gems, and still leaves a single buff active.
    BuyManager::ForceBuy(vigor);
    EXPECT_EQ(Held("Gem"), 6);
    EXPECT_THAT(BuffController::Instance().Buffs(), SizeIs(1));

    // The purchase raised the price; what is reported is what was paid.
    EXPECT_EQ(price.CurrentCost().Count, 5);
    EXPECT_THAT(game.Events("Gems_spend"), ElementsAre("Gems_spend {itemId: PotionMight, value: 3}"));
}

TEST(Gun, HidesItsShellForTheShotAndReloadsByTheWallClock) {
    TestGame game(Built("Cannon", "GunBuilding", "Cannon",
                        "StartShotTime: 0.5\nReloadTime: 300\nStartShotCost: " + Items("Gem", 2)));
    Hold("Gem", 100);
    StandAt(game, Pad);
    ASSERT_TRUE(game.RunUntil([&] { return !IsShown(game, "Test/B/Look/Shell"); }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(game, "Test/B/Look/Shell"); }, 10));
    // The hero is still on the pad, so without the reload a second shot would follow and cost 2
    // more gems.
    game.RunFor(2);
    EXPECT_EQ(Held("Gem"), 98);
    // Some seconds of the 300 are gone, so the text lies between 4:50 and 4:59.
    EXPECT_THAT(TextAt(game, "Test/B/Pad/Time/Text"), testing::StartsWith("4:5"));

    // The reload goes on while the game is closed: 200 s are too few, and the next 100 s bring the
    // total past 300.
    game.Restart(200);
    EXPECT_FALSE(game.Get<GunBuilding>().CanShot());
    game.Restart(100);
    EXPECT_TRUE(game.Get<GunBuilding>().CanShot());
}

/// The bed has no routes, which each fighter reports.
void AcceptMissingRoutes(TestGame& game) {
    // Fails when nothing was logged, so it belongs in tests where fighters have appeared.
    EXPECT_GT(game.log.TakeErrors("Not found patrolPath by side = Player"), 0);
}

TEST(Vat, KeepsItsPaceUpToTheLimitAndHurriesForABuff) {
    support::GameSetup setup = Built("Vat", "SpawnCloneBuilding", "FirstVat", "SpawnInterval: 5");
    setup.patches["GeneralSettings"] = "MaxPlayerCloneCount: 4";
    TestGame game(setup);
    // Each call continues from where the last one ended. The first clone comes between 0.9 and 1.2
    // s, the second between 6.2 and 6.8 s.
    const auto clonesAfter = [&](float seconds) {
        game.RunFor(seconds);
        return game.All<Clone>().size();
    };
    EXPECT_EQ(clonesAfter(0.9f), 0U);
    EXPECT_EQ(clonesAfter(0.3f), 1U);
    EXPECT_EQ(clonesAfter(5), 1U);
    EXPECT_EQ(clonesAfter(0.6f), 2U);

    BuffController::Instance().AddBuff(Buff("CloneRage"));
    // Without the buff the third clone would be about 5 s away.
    EXPECT_EQ(clonesAfter(0.6f), 3U);
    // Called just to let time pass. At one clone every 5 s, 20 s would bring four more, so a total
    // of 4 shows the limit at work.
    clonesAfter(20);
    EXPECT_EQ(CloneController::Instance().GetCount(CloneSide::Player, CloneTargetType::Clone), 4);
    AcceptMissingRoutes(game);
}

TEST(BigVat, SellsGiantsWithItsOwnFiguresWhateverTheLimit) {
    support::GameSetup setup = Built(
        "BigVat", "SpawnCloneByTriggerBuilding", "BigVat",
        "SpawnInterval: 1\nHp: 777\nDamage: 55\nCloneScale: 3\nUnlockGeneralCostConditionData: null\nSpawnCost: " +
            Items("Gem", 4));
    // A limit of 0 would stop a vat that respects it.
    setup.patches["GeneralSettings"] = "MaxPlayerCloneCount: 0";
    TestGame game(setup);
    Hold("Gem", 9);
    StandAt(game, Pad);
    game.RunFor(6);

    // Two giants at 4 gems each leave 1 of the 9, too little for a third, although 6 s would allow
    // more at an interval of 1 s.
    EXPECT_EQ(Held("Gem"), 1);
    ASSERT_THAT(game.All<Clone>(), SizeIs(2));
    // Both giants come from the same asset fields, so either will do.
    const Clone& giant = game.Get<Clone>();
    EXPECT_EQ(giant.Data()->Health().CurrentHp(), 777);
    EXPECT_EQ(giant.Data()->Damage(), 55);
    EXPECT_EQ(giant.GetTransform().LocalScale().x, 3);
    AcceptMissingRoutes(game);
}

TEST(Healing, TheSpringGoesOnWhereTheLastStayEnded) {
    TestGame game(Built("HealZone", "HealZoneBuilding", "HealZone",
                        "RegenData: {RegenTime: 2, RegenCount: 5, IsAllTeleportDestinationType: true}"));
    Health& health = game.Hero().Data()->Health();
    health.Respawn(1);
    // One stay of 1.2 s is shorter than the RegenTime of 2 s, so health stays at 1. The second
    // brings the sum to 2.4 s and heals 5. The 3 s away must neither count nor clear what was
    // gathered.
    for (const float expected : {1.0f, 6.0f}) {
        StandAt(game, "Test/B");
        game.RunFor(1.2f);
        StepAway(game);
        game.RunFor(3);
        EXPECT_EQ(health.CurrentHp(), expected);
    }
}

TEST(Healing, TheClinicShowsItsRateAndStopsWhenHidden) {
    TestGame game(Built("Clinic", "HealthRegenBuilding", "Clinic",
                        "BaseRegenData: {RegenCount: 5, IsAllTeleportDestinationType: true}\nHideAllConditions: [" +
                            Flipped("Hide") + "]"));
    EXPECT_EQ(TextAt(game, "Test/B/Look/Label"), "5" + Facade::Settings().RegenPostfix);
    Health& health = game.Hero().Data()->Health();
    health.Respawn(1);
    // The hero is never sent to the clinic, yet is healed twice in 2.5 s: 1 + 2 * 5 = 11. The 2 s
    // after hiding must add nothing.
    game.RunFor(2.5f);
    Flip("Hide");
    game.RunFor(2);
    EXPECT_EQ(health.CurrentHp(), 11);
}

TEST(Healing, BothKindsRestWhileTheRobotSuitIsWorn) {
    const std::string regen = "RegenData: {RegenTime: 1, RegenCount: 5, IsAllTeleportDestinationType: true}";
    // Taken by value because the elements of the list are const and each setup gets one more patch
    // below. The clinic reads the same terms under another key, hence the "Base" put in front.
    for (support::GameSetup setup : {Built("Clinic", "HealthRegenBuilding", "Clinic", "Base" + regen),
                                     Built("HealZone", "HealZoneBuilding", "HealZone", regen)}) {
        SCOPED_TRACE(setup.objects);
        // The suit's own regeneration is set to 0, so a rise in health could come only from the
        // building.
        setup.patches["BuffAssets/Robot"] = "RegenData: {RegenCount: 0}";
        TestGame game(setup);
        Health& health = game.Hero().Data()->Health();
        health.Respawn(1);
        StandAt(game, "Test/B");
        // Past one RegenTime of 1 s but short of two, so a single heal takes health from 1 to 6.
        game.RunFor(1.5f);
        EXPECT_EQ(health.CurrentHp(), 6);

        BuffController::Instance().AddBuff(Buff("Robot"));
        health.Respawn(1);
        game.RunFor(3);
        EXPECT_EQ(health.CurrentHp(), 1);
    }
}

TEST(Quarry, SavesItsNodesHitPointsAndItsReload) {
    TestGame game(Built("Quarry", "MiningObjectBuilding", "Quarry", "ReloadTime: 60"));
    // Fetched at each use, since a reference taken before a restart must not be used after it.
    const auto node = [&]() -> MiningObject& { return game.Get<MiningObject>(); };
    game.Step();
    const float maxHp = node().Data()->Health().MaxHp();
    HeroHits(game, node(), 6);

    game.Restart();
    game.Step();
    EXPECT_EQ(node().Data()->Health().CurrentHp(), maxHp - 6);
    // Far more than the node's health, so it is destroyed and the reload of 60 s begins.
    HeroHits(game, node(), 1e6f);

    game.Restart(30);
    game.Step();
    EXPECT_FALSE(node().Owner().IsActive());
    // Half of the 60 s have passed while the game was closed. The tolerance covers the time run
    // besides.
    EXPECT_NEAR(game.Get<engine::Image>("Test/B/Reload/Bar/Fill").FillAmount(), 0.5f, 0.1f);

    game.Restart(30);
    game.Step();
    EXPECT_EQ(node().Data()->Health().CurrentHp(), maxHp);
    EXPECT_FALSE(IsShown(game, "Test/B/Reload/Bar"));
}

TEST(Quarry, WithoutAReloadItsNodeIsBackAtOnceUntilItIsHidden) {
    TestGame game(Built("Quarry", "MiningObjectBuilding", "Quarry",
                        "ReloadTime: 0\nHideAllConditions: [" + Flipped("Hide") + "]"));
    game.Step();
    HeroHits(game, game.Get<MiningObject>(), 1e6f);
    game.Step();
    EXPECT_TRUE(IsShown(game, "Test/B/Node"));

    // Hiding the node must not count as mining it, so the gems have to stay as they were.
    const double gems = Held("Gem");
    Flip("Hide");
    game.Step();
    EXPECT_FALSE(IsShown(game, "Test/B/Node"));
    EXPECT_EQ(Held("Gem"), gems);
}

MiningObjectBuildingState& QuarryState() {
    // The cast is unchecked and relies on "Quarry" being saved with the state of a mining
    // building. The reference leads into the live state, so tests can change it in place.
    return static_cast<MiningObjectBuildingState&>(
        *GameStateManager::TryGetBuildingState("Quarry", SaveBuildingType::Always));
}

TEST(Quarry, KeepsTheHitPointsOfANodeSavedWhenItHadMore) {
    TestGame game(Built("Quarry", "MiningObjectBuilding", "Quarry", "ReloadTime: 60"));
    const auto node = [&]() -> MiningObject& { return game.Get<MiningObject>(); };
    game.Step();
    const float maxHp = node().Data()->Health().MaxHp();
    QuarryState().CurrentMiningObjectHp = maxHp * 10;
    HeroHits(game, node(), 1e6f);
    // Cancels the reload that the destroyed node began, so the node is there after the restart and
    // can be hit.
    QuarryState().ReloadTime = 0;

    game.Restart();
    game.Step();
    HeroHits(game, node(), 6);
    game.Restart();
    game.Step();
    // The oversized figure must not outlast the new hit: what comes back is the current maximum
    // less 6.
    EXPECT_EQ(node().Data()->Health().CurrentHp(), maxHp - 6);
}

TEST(Quarry, AReloadCutToNothingShowsAsOver) {
    TestGame game(Built("Quarry", "MiningObjectBuilding", "Quarry", "ReloadTime: 0"));
    game.Step();
    QuarryState().ReloadTime = TimeManager::Timestamp() + 30;  // Begun when the reload was longer.
    game.Step();
    EXPECT_TRUE(IsShown(game, "Test/B/Reload/Bar"));
    // The saved end lies 30 s ahead while the duration is 0, so dividing one by the other gives no
    // usable share. The bar has to be full instead.
    EXPECT_EQ(game.Get<engine::Image>("Test/B/Reload/Bar/Fill").FillAmount(), 1);
}

TEST(Doors, HalfOpenTheyShutInHalfTheTime) {
    TestGame game(Built("Gate", "MoveDoorsBuilding", "Gate", "MoveTime: 2\nMoveCurve: Linear"));
    const engine::Transform& door = game.At("Test/B/Door").GetTransform();
    // Lets the appearance finish first, so that it does not mix with the movement of the door.
    game.RunFor(Facade::Settings().StagesScaleTime);
    StandAt(game, "Test/B/Place");
    // Half of MoveTime opens the door halfway. Shutting then takes 1 s and not 2: the door is
    // still below 0 after 0.8 s and home after 1.2 s.
    game.RunFor(1);
    StepAway(game);

    game.RunFor(0.8f);
    EXPECT_LT(door.Position().y, 0);
    game.RunFor(0.4f);
    EXPECT_EQ(door.Position().y, 0);
}

TEST(Doors, OneWithNoWayToGoIsThereAtOnce) {
    support::GameSetup setup = Built("Gate", "MoveDoorsBuilding", "Gate", "MoveTime: 2");
    // Index 2 is inside the building's braces. Open is put at the origin, where a shut door rests,
    // so there is no distance to divide by; the door itself starts 1 higher, so that its arrival
    // can be seen.
    setup.objects.insert(2, "overrides: {Open: {position: [0, 0, 0]}, Door: {position: [0, 1, 0]}}, ");
    TestGame game(setup);
    const engine::Transform& door = game.At("Test/B/Door").GetTransform();
    game.RunFor(Facade::Settings().StagesScaleTime);
    StandAt(game, "Test/B/Place");
    // Two steps are far less than the MoveTime of 2 s, so the door must jump and not travel.
    game.Step(2);
    EXPECT_EQ(door.LocalPosition(), engine::Vec3(0));
}

TEST(Scenery, SwingsBetweenItsPointsBeginningTowardsTheEnd) {
    TestGame game({.objects = R"(
- {name: Start, position: [-1, 0, 0]}
- {name: End, position: [1, 0, 0]}
- {name: Swing, AutoTwoPointsMovement: {_startPoint: ../Start, _endPoint: ../End}}
)"});
    // Each leg takes 1 s, so the checks fall at the turning points, and the tolerance allows for a
    // frame or so to either side.
    for (const float expected : {1.0f, -1.0f, 1.0f}) {
        game.RunFor(1);
        EXPECT_NEAR(game.At("Test/Swing").GetTransform().Position().x, expected, 0.15f);
    }
}

support::GameSetup Capsule(const std::string& conditions, const std::string& moreFields = "") {
    // The objects form a block list, so a test can append further entries to the string. Empty
    // conditions give an empty list, and the comma is added only when more fields follow.
    return {.objects = R"(
- {name: B, template: Templates/Buildings/Capsule, CapsuleBuilding: {_asset: Case, _cloneTargetType: Clone}, position: [9, 0, 0]}
- {name: Buffs, CloneBuffController: {CapsuleBuildings: [../B]}}
)",
            .content = {{"Case", fmt::format("{{kind: CapsuleBuildingAsset, Id: Case, ShowPlaceConditions: [{}]{}}}",
                                             conditions, moreFields.empty() ? "" : ", " + moreFields)}}};
}

TEST(Capsule, OneWhoseConditionsHoldFromTheStartShowsItsClone) {
    const TestGame game(Capsule(""));
    EXPECT_THAT(game.At("Test/B/Figure").FindAllInChildren<Armor>(), SizeIs(1));
    // A capsule complete from the start was not bought, so no purchase may be reported.
    EXPECT_THAT(game.Events("Object purchased"), IsEmpty());
}

TEST(Capsule, ShowsTheBuffIconOnlyOnceUnlocked) {
    const TestGame game(Capsule(Flipped("Open")));
    const std::size_t partCount = game.At("Test/B").Children().size();
    BuffController::Instance().AddBuff(Buff("CloneRage"));
    ASSERT_THAT(game.At("Test/B").Children(), SizeIs(partCount + 1));
    // Relies on the new icon being the last child. The same object is checked before and after
    // unlocking, so the icon is hung at once and merely switched on later.
    const engine::Object& icon = *game.At("Test/B").Children().back();

    EXPECT_FALSE(icon.IsActive());
    Flip("Open");
    EXPECT_TRUE(icon.IsActive());
}

TEST(Capsule, ACloneBuffWithoutAnIconHangsNone) {
    support::GameSetup setup = Capsule("");
    setup.patches["BuffAssets/CloneRage"] = "BuffIconPrefab: null";
    const TestGame game(setup);
    const std::size_t partCount = game.At("Test/B").Children().size();
    BuffController::Instance().AddBuff(Buff("CloneRage"));
    // The missing icon must not keep the buff itself from being added.
    EXPECT_THAT(game.At("Test/B").Children(), SizeIs(partCount));
    EXPECT_TRUE(BuffController::Instance().HasBuff(Buff("CloneRage")));
}

TEST(Capsule, OneBoughtBeforeItsConditionsHoldIsNotCompletedAgainWhenTheyDo) {
    support::GameSetup setup = Capsule(Flipped("Open"), "IncomePerSecondInstance: " + Items("Coin", 2));
    // Adds the pile, and with it the PassiveIncomeController that the lambda below asks for its
    // income.
    setup.objects += CoinPile;
    TestGame game(setup);
    const auto income = [] { return PassiveIncomeController::Instance().GetCurrentIncomePerSecond(Item("Coin")); };
    ASSERT_TRUE(BuyManager::TryForceBuy(*engine::Resources::Load<CapsuleBuildingAsset>("Case")));
    EXPECT_EQ(income(), 2);

    // The condition would complete the capsule by itself. Completing it twice would raise the
    // income from 2 to 4 or put a second clone in the figure.
    Flip("Open");
    game.Step();
    EXPECT_EQ(income(), 2);
    EXPECT_THAT(game.At("Test/B/Figure").FindAllInChildren<Armor>(), SizeIs(1));
}

}  // namespace

}  // namespace game
