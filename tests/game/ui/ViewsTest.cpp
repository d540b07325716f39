/*
 * Checks small views one by one: activation hooks, scaling, health and progress bars, resource
 * counters and damage numbers. Each test builds its objects from a short scene text under "Test",
 * calls the view and then runs the game for set times to see what is shown. Expected values are
 * taken shortly before and after a change is due, so altering a duration in a view means altering
 * the runs here as well.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scheduler.h"
#include "game/combat/hero/Player.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/ItemInstance.h"
#include "game/ui/bars/AnimatedProgressBar.h"
#include "game/ui/bars/BossHealthBar.h"
#include "game/ui/bars/EnemyHealthBar.h"
#include "game/ui/floating/DamageItemUI.h"
#include "game/ui/floating/DamageViewUI.h"
#include "game/ui/floating/ResourceCounter.h"
#include "game/ui/views/PanelUI.h"
#include "game/ui/views/RewardItemCell.h"
#include "game/ui/views/ScaleUpObject.h"
#include "game/ui/views/ScreenPoint.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

// Records the hooks in the order of their calls, so a test can check both their number and their
// sequence.
class CountingView final : public ActivateView {
public:
    std::string hooks;

private:
    void OnInit() override { hooks += "init "; }
    void OnShow() override { hooks += "show "; }
    void OnHide() override { hooks += "hide "; }
};

ItemInstance Items(const std::string& id, double count) {
    return {engine::Resources::Load<ItemAsset>("ItemAssets/" + id), count};
}

float ScaleAt(const TestGame& game, std::string_view path) {
    return game.At(path).GetTransform().LocalScale().x;
}

TEST(ActivateView, StartsHiddenShowsOnceAndHidesEveryTime) {
    TestGame game;
    auto& view = game.At("Test").Add<CountingView>();
    EXPECT_FALSE(IsUp(game, "Test"));

    view.Show();
    view.Show();
    // Hides by itself after a second: still up at 0.9 s, gone at 1.1 s. The view is already shown,
    // so this adds no second "show".
    view.ShowAndHideAfterTime();
    game.RunFor(0.9f);
    EXPECT_TRUE(IsUp(game, "Test"));
    game.RunFor(0.2f);
    EXPECT_FALSE(view.IsShow());
    view.Hide();

    // The first "hide" comes from starting hidden, even before "init". Three requests to show give
    // one "show", while the timed hide and the explicit one each count.
    EXPECT_EQ(view.hooks, "hide init show hide hide ");
}

TEST(ScaleUpObject, PlaysWhilePausedAndANewCallCancelsTheOldOne) {
    TestGame game({.objects = R"([{name: Pop, children: [{name: Look}],
        ScaleUpObject: {_fromScaleUp: 0, _toScaleUp: 2, _isHide: true, _hideObjects: [Look]}}])"});
    auto& pop = game.Get<ScaleUpObject>("Test/Pop");
    // With the time scale at 0 an animation on game time would stand still, so any movement below
    // shows that real time drives it.
    engine::Time::SetScale(0);

    // Both calls come in the same frame. If the first went on, it would pull the scale back to 0
    // and hide Look.
    pop.ScaleDown();
    pop.ScaleUp();
    game.RunFor(0.6f);
    EXPECT_EQ(ScaleAt(game, "Test/Pop"), 2);
    EXPECT_TRUE(IsUp(game, "Test/Pop/Look"));

    pop.ScaleUpAndDown();
    game.RunFor(0.5f);
    EXPECT_NEAR(ScaleAt(game, "Test/Pop"), 2, 0.1);
    game.RunFor(0.6f);
    EXPECT_EQ(ScaleAt(game, "Test/Pop"), 0);
    // ScaleUpAndDown ends at scale 0 but leaves the listed objects active; the plain ScaleDown
    // below also hides them.
    EXPECT_TRUE(IsUp(game, "Test/Pop/Look"));

    pop.ScaleDown();
    game.RunFor(0.6f);
    EXPECT_FALSE(IsUp(game, "Test/Pop/Look"));
}

TEST(IgnoreRotation, KeepsALabelStraightUnderATurnedParent) {
    TestGame game({.objects = "[{name: Unit, rotation: [0, 90, 0], children: [{name: Label, IgnoreRotation: {}}]}]"});
    game.Step();
    // Under a parent turned by 90 degrees about y, an ordinary child would look along x and have a
    // z of 0.
    EXPECT_NEAR(game.At("Test/Unit/Label").GetTransform().Forward().z, 1, 1e-5);
}

TEST(ProgressBar, StaysBetweenEmptyAndFull) {
    TestGame game({.objects = "[{name: Bar, Image: {}, Text: {}, BossHealthBar: {FillImage: ., _text: .}}]"});
    // The fill is clamped to 0..1, while the text keeps the real numbers, rounded up: 99.2 of 250
    // fills 0.3968 and reads 100, and -0.5 reads 0 without a sign. With a maximum of 0 nothing can
    // be divided, so a positive value counts as full and the others as empty.
    const struct {
        float current, max, fill;
        std::string text;
    } cases[] = {{99.2f, 250, 0.3968f, "100/250"},
                 {150, 100, 1, "150/100"},
                 {-0.5f, 100, 0, "0/100"},
                 {5, 0, 1, "5/0"},
                 {0, 0, 0, "0/0"},
                 {-5, 0, 0, "-5/0"}};

    for (const auto& [current, max, fill, text] : cases) {
        game.Get<BossHealthBar>("Test").SetValue(current, max);
        EXPECT_NEAR(game.Get<engine::Image>("Test").FillAmount(), fill, 1e-4) << text;
        EXPECT_EQ(TextAt(game, "Test"), text);
    }
}

TEST(ProgressBar, TheAnimatedOneCoversAShareOfTheWayEachSecond) {
    TestGame game({.objects = "[{name: Bar, Image: {fillAmount: 0}, AnimatedProgressBar: {FillImage: .}}]"});
    game.Get<AnimatedProgressBar>("Test").SetValue(1, 1);
    game.RunFor(1);
    // The bar covers about a tenth of the remaining way per second, applied continuously: 1 -
    // e^-0.1 = 0.095.
    EXPECT_NEAR(game.Get<engine::Image>("Test").FillAmount(), 0.095, 0.002);

    // Puts the bar at full directly, past the animation, so that the way down starts at 1 and
    // reaches e^-0.1 = 0.905.
    game.Get<engine::Image>("Test").SetFillAmount(1);
    game.Get<AnimatedProgressBar>("Test").SetValue(0, 0);
    game.RunFor(1);
    EXPECT_NEAR(game.Get<engine::Image>("Test").FillAmount(), 0.905, 0.002) << "0 of 0 glides to empty";
}

TEST(EnemyHealthBar, FollowsItsUnitShrinksWithDistanceAndHidesTenSecondsAfterTheFirstHit) {
    TestGame game({.objects = R"([{name: Head, position: [3, 0, 4]},
        {name: Bar, Image: {}, EnemyHealthBar: {FillImage: ., _uiScaler: .},
         UIScaler: {_scaleTarget: ., _minScale: 1, _maxScale: 0.5, _minDistance: 0, _maxDistance: 50}}])"});
    auto& bar = game.Get<EnemyHealthBar>("Test");
    // With hideWithoutDamage the bar stays hidden until its unit is first hit.
    bar.Init(game.At("Test/Head").GetTransform(), /*hideWithoutDamage=*/true, /*isWorldCanvas=*/false);
    EXPECT_FALSE(IsUp(game, "Test/Bar"));

    bar.OnDamage(true);
    game.RunFor(6);
    EXPECT_LT(glm::distance(bar.GetTransform().Position(), ScreenPointOf({3, 0, 4})), 0.5f);
    // 0.75 is halfway from scale 1 to 0.5, which fits a value of 25 between 0 and 50. That is 3² +
    // 4², the squared distance of the head from the origin; the plain distance of 5 would give
    // 0.95.
    EXPECT_NEAR(ScaleAt(game, "Test/Bar"), 0.75, 0.01);

    // This hit comes 6 s after the first and does not prolong the display: the bar is up at 9.9 s
    // and gone at 10.1 s.
    bar.OnDamage(true);
    game.RunFor(3.9f);
    EXPECT_TRUE(IsUp(game, "Test/Bar"));
    game.RunFor(0.2f);
    EXPECT_FALSE(IsUp(game, "Test/Bar"));

    bar.OnDamage(true);
    EXPECT_TRUE(IsUp(game, "Test/Bar"));
    // A call with false hides the bar at once, without waiting for the ten seconds.
    bar.OnDamage(false);
    EXPECT_FALSE(IsUp(game, "Test/Bar"));
}

class ResourceCounterTest : public Test {
protected:
    // Gives the texts of the active cells in the order of the children, which is the order of the
    // lines on screen.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const engine::Text* text : game.At("Test").FindAllInChildren<engine::Text>()) {
            if (text->Owner().IsActive()) lines.push_back(text->GetText());
        }
        return lines;
    }

    float Alpha() const { return game.Get<engine::CanvasGroup>("Test").Alpha(); }

    // Declared before the counter, whose initializer looks it up in this game. There are three
    // cells but room for two lines, so the limit and not a lack of cells drops a line.
    TestGame game{{.objects = R"([{name: Counter, CanvasGroup: {},
        ResourceCounter: {_canvasGroup: ., _parent: .., _maxNumberCounters: 2, _itemCells: [A, B, C]},
        children: [{name: A, template: Ui/Kit/ItemCell}, {name: B, template: Ui/Kit/ItemCell},
                   {name: C, template: Ui/Kit/ItemCell}]}])"}};
    ResourceCounter& counter = game.Get<ResourceCounter>("Test");
};

TEST_F(ResourceCounterTest, SumsEachKindOnALineAndKeepsTheNewestLines) {
    counter.UpdateCounter(Items("Coin", 2.6), false);
    counter.UpdateCounter(Items("Gem", 7), false);
    counter.UpdateCounter(Items("Coin", 1.7), false);
    // The sum is kept unrounded: 2.6 + 1.7 = 4.3 reads +4, where adding rounded gains would give
    // 5. The renewed coin line moves behind the gem line.
    EXPECT_THAT(Lines(), ElementsAre("+7", "+4"));

    counter.UpdateCounter(Items("Ore", 12345), false);
    // The third kind pushes out the gems, whose line was changed longest ago.
    EXPECT_THAT(Lines(), ElementsAre("+4", "+12.3K"));

    counter.UpdateCounter(Items("Coin", 1), /*isClear=*/true);
    // Clearing drops the old coin sum of 4.3, so the line reads +1 and not +5; the ore line is
    // untouched.
    EXPECT_THAT(Lines(), ElementsAre("+12.3K", "+1"));
}

TEST_F(ResourceCounterTest, RisesStaysTwoSecondsAndThenForgetsItsSums) {
    counter.UpdateCounter(Items("Coin", 5), false);
    // Before any frame has run, the counter is transparent and 50 below its place, from where it
    // rises.
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(counter.GetTransform().LocalPosition().y, -50);

    game.RunFor(1.9f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(counter.GetTransform().LocalPosition().y, 0);
    game.RunFor(0.5f);
    EXPECT_EQ(Alpha(), 0);

    counter.UpdateCounter(Items("Coin", 1), false);
    // The sum ended with the fade-out; had it been kept, the line would read +6.
    EXPECT_THAT(Lines(), ElementsAre("+1"));
    game.RunFor(0.5f);
    EXPECT_EQ(Alpha(), 1) << "the old fade-out must have stopped";
}

// Counts the scheduled tasks after a number of gains within one frame. Were the old sequences left
// running, a hundred gains would leave far more tasks than one.
TEST_F(ResourceCounterTest, AGainReplacesTheSequencesOfTheOneBefore) {
    const auto tasksAfterGains = [&](int gains) {
        for (int gain = 0; gain < gains; ++gain) counter.UpdateCounter(Items("Coin", 1), false);
        game.Step();
        return engine::Scheduler::Current().TaskCount();
    };
    // Lets the tasks of the start finish, so they do not distort the count.
    game.RunFor(10);
    const std::size_t afterOne = tasksAfterGains(1);
    EXPECT_EQ(tasksAfterGains(100), afterOne);
}

TEST(ResourceCounter, AFadeOfNoTimeAndARoomForNoLinesStillShowTheLastGain) {
    TestGame game({.objects = R"([{name: Counter, CanvasGroup: {},
        ResourceCounter: {_canvasGroup: ., _parent: .., _maxNumberCounters: 0, _changeAlphaTime: 0, _itemCells: [A]},
        children: [{name: A, template: Ui/Kit/ItemCell}]}])"});
    auto& counter = game.Get<ResourceCounter>("Test");
    counter.UpdateCounter(Items("Coin", 5), false);
    counter.UpdateCounter(Items("Gem", 7), false);
    // Even with room for zero lines one is kept, and the single cell passes from the coins to the
    // gems.
    EXPECT_EQ(game.At("Test/Counter/A").FindInChildren<engine::Text>()->GetText(), "+7");
    EXPECT_EQ(game.Get<engine::CanvasGroup>("Test").Alpha(), 1);

    // Stops at the first frame where the alpha is no longer 1. It must be 0 there already, as a
    // fade of no time has no values in between.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<engine::CanvasGroup>("Test").Alpha() != 1; }, 5));
    EXPECT_EQ(game.Get<engine::CanvasGroup>("Test").Alpha(), 0) << "the fade-out is over at once";
}

TEST(DamageNumbers, CarryTheirSignDriftFadeAndGoAway) {
    TestGame game({.overrides = "{Hud/Numbers: {DamageViewUI: {_prefab: Number}}}",
                   .content = {{"Number", R"({Text: {}, CanvasGroup: {alpha: 0.8},
                       DamageItemUI: {_text: ., _canvasGroup: ., _startChangeAlphaTime: 0.5}})"}}});
    DamageViewUI::Instance().ShowDamage({0, 0, 0}, 12.8f, /*isDamage=*/true);
    DamageViewUI::Instance().ShowDamage({0, 0, 0}, 30, /*isDamage=*/false);
    DamageViewUI::Instance().ShowDamage({0, 0, 0}, "Max", /*isDamage=*/false);

    std::vector<std::string> texts;
    for (const auto* item : game.All<DamageItemUI>())
        texts.push_back(item->Owner().FindInChildren<engine::Text>()->GetText());
    // Damage gets a minus and loses its fraction, healing gets a plus, and a text is shown as
    // given.
    ASSERT_THAT(texts, ElementsAre("-12", "+30", "Max"));

    // The reference turns false once its object is destroyed, which the last line relies on.
    const engine::Ref<engine::Object> number = game.All<DamageItemUI>().front()->Owner();
    game.RunFor(0.25f);
    EXPECT_EQ(number->Find<engine::CanvasGroup>()->Alpha(), 0.8f) << "the fade has not begun";
    game.RunFor(0.5f);
    // At 0.75 s the fade is halfway between its start at 0.5 s and its end at 1 s. It runs from 1,
    // since starting at the prefab's 0.8 would give 0.4 here.
    EXPECT_NEAR(number->Find<engine::CanvasGroup>()->Alpha(), 0.5, 0.05);
    // The number drifts one world unit per second along x and along y; the comparison is made in
    // screen coordinates.
    EXPECT_LT(glm::distance(number->GetTransform().Position(), ScreenPointOf({0.75f, 0.75f, 0})), 3);
    game.RunFor(0.3f);
    EXPECT_FALSE(number);
}

}  // namespace
}  // namespace game
