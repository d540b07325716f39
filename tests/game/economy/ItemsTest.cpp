/*
 * Checks item amounts, flying item models and icons, and stack views against a test game. Amounts
 * go through InventoryManager, which keeps whole numbers and announces the changes it applied. The
 * flight tests let game time run in measured portions and then look at where the models are and
 * how many exist. The time between two checks is therefore part of what is tested, and changing a
 * flight time or a RunFor means working out the expected values again.
 */
#include <utility>
#include <vector>

#include "engine/canvas/Image.h"
#include "game/economy/Fixtures.h"
#include "game/economy/items/FlightItem.h"
#include "game/economy/items/StackHolder.h"
#include "game/economy/items/UIFlightItemsLogic.h"
#include "game/economy/items/WorldFlightItemsLogic.h"
#include "game/framework/bootstrap/FlightItemsController.h"
#include "game/ui/hud/InventoryHud.h"

namespace game {

namespace {

TEST(Inventory, ChangesByWholeAmountsAndAnnouncesWhatItApplied) {
    const TestGame game;
    std::vector<double> deltas;
    const auto listening = InventoryManager::OnInventoryChanged.Subscribe(
        [&](const std::string&, double delta) { deltas.push_back(delta); });

    // Reading Shell for the first time announces a delta of 0, which is the leading 0 in the list
    // below. The second read finds the item known and announces nothing.
    EXPECT_EQ(Held("Shell"), 0);
    EXPECT_EQ(Held("Shell"), 0);
    InventoryManager::AddToItem("Shell", 3.9);
    InventoryManager::AddToItem("Shell", 0.4);
    InventoryManager::Withdraw("Shell", 5.7);

    EXPECT_THAT(deltas, ElementsAre(0, 3, 0, -5));
    // 0 + 3 + 0 - 5 leaves -2, so Withdraw does not stop at zero.
    EXPECT_EQ(Held("Shell"), -2);
}

// The asked amount is compared as it stands. With 2 coins held, 2.5 is too much although it would
// be cut to 2 on a withdrawal. A negative amount and an instance without an item count as not
// enough.
TEST(Inventory, TestsAmountsUntruncated) {
    const TestGame game;
    Hold("Coin", 2);
    EXPECT_TRUE(InventoryManager::HasEnough({Item("Coin"), 2}));
    EXPECT_TRUE(InventoryManager::HasEnough({Item("Coin"), 0}));
    EXPECT_FALSE(InventoryManager::HasEnough({Item("Coin"), 2.5}));
    EXPECT_FALSE(InventoryManager::HasEnough({Item("Coin"), -1}));
    EXPECT_FALSE(InventoryManager::HasEnough(ItemInstance()));
    EXPECT_EQ(InventoryManager::TryGetMaxEnough("Coin", 10), 2);
    // Shell was not touched in this game, so the answer is nullopt and not 0.
    EXPECT_EQ(InventoryManager::TryGetMaxEnough("Shell", 10), std::nullopt);
}

TEST(Inventory, StartItemsComeOncePerSave) {
    TestGame game({.patches = {{"GeneralSettings", "StartItems: [" + Items("Coin", 7) + "]"}}});
    EXPECT_EQ(Held("Coin"), 7);
    // The restart reads the same settings again. Had the start items been granted a second time,
    // both the amount and the coin statistic would be 14.
    game.Restart();
    EXPECT_EQ(Held("Coin"), 7);
    EXPECT_EQ(Facade::State().StatisticState.CoinsCount, 7);
}

TEST(FlyingItems, FlyInAnArcAndFollowTheirGoal) {
    TestGame game({.objects = "[{name: From}, {name: To, position: [4, 0, 0]}]"});
    const WorldFlightItemData data{.Height = 2, .TimeFlight = 1};
    engine::Transform& goal = game.At("Test/To").GetTransform();
    EXPECT_EQ(WorldFlightItemsLogic(data).ShowFlightItem(Item("Coin")->FlightItemPrefab,
                                                         game.At("Test/From").GetTransform(), goal, 1),
              1);
    const engine::Ref<engine::Transform> coin = game.Get<FlightItem>().GetTransform();

    game.RunFor(0.5f);
    // Halfway through the 1 s flight from the origin to x = 4, the model should be at x = 2 and at
    // the full height of 2.
    EXPECT_LT(glm::distance(coin->Position(), engine::Vec3(2, 2, 0)), 0.2f);
    // The goal moves in mid-flight. At 0.98 s the model has to be near the new place, so the path
    // cannot be fixed at launch.
    goal.SetPosition({0, 0, 4});
    game.RunFor(0.48f);
    EXPECT_LT(glm::distance(coin->Position(), goal.Position()), 0.6f);
    game.RunFor(0.1f);
    // By 1.08 s the flight is over and the model destroyed, which empties this reference.
    EXPECT_FALSE(coin);

    // A goal that goes away takes the model with it.
    WorldFlightItemsLogic(data).ShowFlightItem(Item("Coin")->FlightItemPrefab, game.At("Test/From").GetTransform(),
                                               goal, 1);
    game.Step();
    goal.Owner().Destroy();
    game.Step(2);
    EXPECT_THAT(game.All<FlightItem>(), IsEmpty());
}

// The return value is the number of models planned for the whole flight, while the scene holds
// those launched so far: 7 planned, 1 at once and 3 after 4 s. None has landed by then, because a
// flight takes 5 s.
TEST(FlyingItems, AQuantityFliesAsAFewModelsOneAfterAnother) {
    TestGame game({.objects = "[{name: Spot}]"});
    const WorldFlightItemData data{.TimeFlight = 5, .FactorNewItemFromQuantity = 5, .MaxNumberItemsAtTime = 4};
    const WorldFlightItemsLogic logic(data);
    engine::Transform& spot = game.At("Test/Spot").GetTransform();

    EXPECT_EQ(logic.ShowFlightItem(nullptr, spot, spot, 10), 0);
    EXPECT_EQ(logic.ShowFlightItem(Item("Coin")->FlightItemPrefab, spot, spot, 10), 7);
    EXPECT_THAT(game.All<FlightItem>(), SizeIs(1));
    game.RunFor(4);
    EXPECT_THAT(game.All<FlightItem>(), SizeIs(3));

    // A factor of 0 counts as 1.
    const WorldFlightItemData unset{.TimeFlight = 5, .FactorNewItemFromQuantity = 0, .MaxNumberItemsAtTime = 4};
    EXPECT_EQ(WorldFlightItemsLogic(unset).ShowFlightItem(Item("Coin")->FlightItemPrefab, spot, spot, 10), 8);
}

TEST(FlyingItems, IconsEndAtTheirCounter) {
    TestGame game;
    game.Step();
    const UIFlightItemData& data = FlightItemsController::Instance().UIFlightItemData;
    const engine::Object& holder = data.HolderInUI->Owner();
    FlightItemsController::UIFlightItemsLogic().ShowMoveToUI("Gem", {0, 0, 0}, 1000);
    ASSERT_THAT(holder.Children(), SizeIs(data.MaxNumberItem));
    EXPECT_EQ(holder.FindInChildren<engine::Image>()->GetSprite(), Item("Gem")->Sprite);

    engine::Vec3 lastSeen;
    ASSERT_TRUE(game.RunUntil([&] {
        // The position is noted while an icon still exists. On the poll that finds the holder
        // empty, the value from the poll before remains and serves as the end of the flight.
        if (!holder.Children().empty()) lastSeen = holder.Children().front()->GetTransform().Position();
        return holder.Children().empty();
    }));
    EXPECT_LT(glm::distance(lastSeen, InventoryHud::Instance().GetPositionItemOnScreen(*Item("Gem"))), 40);
}

TEST(Stacks, OneKindShowsAtATimeAndGrowsWithItsCount) {
    TestGame game({.objects = R"(
- name: Holder
  StackHolder: {_stacks: [Ore, Gem]}
  children:
    - name: Ore
      ResourceStackView:
        _itemAsset: ItemAssets/Ore
        stacks: [{View: Low, ShowCount: 1}, {View: Middle, ShowCount: 10}, {View: High, ShowCount: 50}]
      children: [{name: Low}, {name: Middle, scale: 2}, {name: High}]
    - {name: Gem, ResourceStackView: {_itemAsset: ItemAssets/Gem}}
)"});
    StackHolder& holder = game.Get<StackHolder>();
    const engine::Transform& middle = game.At("Test/Holder/Ore/Middle").GetTransform();

    // 12 reaches the ShowCount of Middle, 10, but not that of High, 50.
    holder.ShowAndUpdate("Ore", 12);
    EXPECT_TRUE(middle.Owner().IsActive());
    EXPECT_FALSE(IsShown(game, "Test/Holder/Ore/High"));
    EXPECT_FALSE(IsShown(game, "Test/Holder/Gem"));
    // A newly shown view starts at scale 0 and grows to the scale it has in the scene, here 2, not
    // to 1.
    EXPECT_EQ(middle.LocalScale().x, 0);
    game.RunFor(1.1f);
    EXPECT_EQ(middle.LocalScale().x, 2);

    // An unknown id still hides the stack that was showing, and logs one error.
    holder.Show("Shell");
    EXPECT_FALSE(IsShown(game, "Test/Holder/Ore"));
    EXPECT_EQ(game.log.TakeErrors("Not found stack with id = Shell"), 1);
}

}  // namespace

}  // namespace game
