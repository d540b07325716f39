/*
 * Drives the canvas with made-up input and window sizes and checks where elements land and who
 * receives a touch. A test builds its world from text, writes to Input, Screen or a component, and
 * reads the result back, mostly after a step. Screen points have their origin at the bottom left
 * with y upwards, and the expected numbers rest on a canvas laid out for 540 by 960.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;

// The centre of a 540 by 960 screen, where an element without position or anchor lies.
constexpr Vec2 Middle{270, 480};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

struct ClickCounter {
    // The receiver keeps the address of this counter, so a counter must not be copied or moved.
    explicit ClickCounter(Button& button) : subscription(button.OnClick.Subscribe([this] { ++clicks; })) {}

    int clicks = 0;
    Subscription subscription;
};

TEST(Canvas, ScalesAndAnchorsForAnyWindowShape) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [
        {name: Corner, position: [-10, -20, 0], Rect: {size: [100, 50], anchor: TopRight, pivot: TopRight}},
        {name: Strip, active: false, Rect: {size: 40, stretch: Width, margin: 20, anchor: Bottom, pivot: Bottom}}]}])");
    // The scale is the smaller of width / 540 and height / 960: for 1920 by 480 that is 0.5, not
    // 3.56.
    const struct {
        int width, height;
        float scale;
    } windows[] = {{540, 960, 1}, {1920, 480, 0.5f}, {1080, 2400, 2}};

    for (const auto& [width, height, scale] : windows) {
        Screen::SetSize(width, height);
        world.Step();
        const Box2 corner = Rect::ScreenBoxOf(world.At("Hud/Corner"));
        EXPECT_THAT(corner.max, IsAt(width - 10 * scale, height - 20 * scale));
        EXPECT_THAT(corner.Size(), IsAt(100 * scale, 50 * scale));
        // Strip is inactive, yet its box must follow the window.
        const Box2 strip = Rect::ScreenBoxOf(world.At("Hud/Strip"));
        EXPECT_THAT(strip.min, IsAt(20 * scale, 0));
        EXPECT_THAT(strip.max, IsAt(width - 20 * scale, 40 * scale));
    }
}

TEST(Canvas, KeepsWhatTheGameWritesIntoATransform) {
    TestWorld world("[{name: Hud, Canvas: {}, children: [{name: Tip, Rect: {anchor: Top}}]}]");
    Transform& tip = world.At("Hud/Tip").GetTransform();

    tip.SetPosition({100, 900, 0});
    world.Step(2);
    EXPECT_THAT(tip.Position(), IsAt(100, 900));

    Screen::SetSize(540, 1200);
    world.Step();
    // The tip was written 60 below the top of 960 and keeps that distance: 1200 - 60 is 1140.
    EXPECT_THAT(tip.Position(), IsAt(100, 1140));
}

TEST(Layout, FollowsSiblingOrderAndSkipsHiddenChildren) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [{name: List, Rect: {pivot: Top},
        Layout: {spacing: 10, padding: 5, fitContent: true},
        children: [{name: A, Rect: {size: 20}}, {name: B, Rect: {size: 40}}, {name: C, Rect: {size: 60}}]}]}])");
    world.At("Hud/List/C").SetSiblingIndex(0);
    world.At("Hud/List/B").SetActive(false);
    world.Step();

    // C comes first: 5 of padding and half of 60 give -35. A follows at -(5 + 60 + 10 + 10), and
    // the hidden B takes no room, so the height is 5 + 60 + 10 + 20 + 5.
    EXPECT_THAT(world.At("Hud/List/C").GetTransform().LocalPosition(), IsAt(0, -35));
    EXPECT_THAT(world.At("Hud/List/A").GetTransform().LocalPosition(), IsAt(0, -85));
    EXPECT_EQ(world.Get<Rect>("Hud/List").Height(), 100);
}

TEST(Taps, GoToTheTopmostTargetOnly) {
    TestWorld world(R"([
        {name: Hud, Canvas: {}, children: [{name: Button, Rect: {}, Button: {}}, {name: HealthBar, Image: {}}]},
        {name: Window, Canvas: {sortingOrder: 5}, children: [
            {name: Dimmer, Image: {color: "#00000000", tapTarget: true}},
            {name: Inner, Canvas: {sortingOrder: -1}, children: [{name: Under, Rect: {}, Button: {}}]}]}])");
    Button& button = world.Get<Button>("Hud");
    // The dimmer is fully transparent and still takes the tap, since tapTarget decides and not the
    // colour.
    EXPECT_EQ(Canvases::Current().TapTargetAt(Middle), &world.At("Window/Dimmer"));
    EXPECT_FALSE(button.IsReachable());

    world.Get<Image>("Window/Dimmer").SetEnabled(false);
    // HealthBar lies over the button but is no tap target. Inner sorts by its own -1, not relative
    // to its parent's 5, so Under lies beneath the Hud's 0 until it is raised to 1.
    EXPECT_TRUE(button.IsReachable());

    world.Get<Canvas>("Window/Inner").SetSortingOrder(1);
    EXPECT_TRUE(world.Get<Button>("Window").IsReachable());
}

TEST(Button, ClicksWhenTheFingerIsLiftedOverItAlsoWhilePaused) {
    TestWorld world("[{name: Hud, Canvas: {}, children: [{name: Button, Rect: {}, Button: {}}]}]");
    Button& button = world.Get<Button>();
    const ClickCounter counter(button);
    Input& input = Input::Current();
    Time::SetScale(0);

    input.PointerDown(Middle);
    world.Step();
    EXPECT_GT(button.PressDepth(), 0);
    // Neither press may click: the first is lifted elsewhere, the second is let go by ReleaseAll
    // before it is lifted.
    input.PointerUp({0, 0});
    input.PointerDown(Middle);
    input.ReleaseAll();
    input.PointerUp(Middle);
    // The button must rise back although the time scale is 0.
    world.RunFor(0.2f);
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(button.PressDepth(), 0);

    input.Tap(Middle);
    world.Step();
    EXPECT_EQ(counter.clicks, 1);
}

TEST(Button, SurvivesAReceiverThatDestroysItAndThrows) {
    TestWorld world("[{name: Hud, Canvas: {}, children: [{name: Button, Rect: {}, Button: {}}]}]");
    const Subscription subscription = world.Get<Button>().OnClick.Subscribe([&] {
        world.At("Hud").Destroy();
        throw std::runtime_error("broken");
    });

    Input::Current().Tap(Middle);
    // This press is still held when the receiver destroys the button; lifting it later must
    // neither click nor report another error.
    Input::Current().PointerDown(Middle);
    world.Step();
    Input::Current().PointerUp(Middle);
    world.Step();
    EXPECT_EQ(world.log.TakeErrors("/Hud/Button"), 1);
}

TEST(ScrollView, TakesOverADragFromAButtonAndStaysWithinItsContent) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [{name: View, Rect: {size: 200}, ScrollView: {content: Page},
        children: [{name: Page, Rect: {size: [200, 500], anchor: Top, pivot: Top}, children: [
            {name: Near, Rect: {size: 200, anchor: Top, pivot: Top}, Button: {}},
            {name: Far, Rect: {anchor: Bottom, pivot: Bottom}, Button: {}}]}]}]}])");
    Transform& page = world.Get<ScrollView>().Content();
    const ClickCounter near(world.Get<Button>("Hud/View/Page/Near"));
    const Button& far = world.Get<Button>("Hud/View/Page/Far");
    Input& input = Input::Current();
    // Far starts at the bottom of the page, outside the view, and what is cut off cannot be
    // tapped.
    EXPECT_FALSE(far.IsReachable());

    input.PointerDown(Middle);
    input.PointerMove(Middle + Vec2(0, 50));
    input.PointerUp(Middle + Vec2(0, 50));
    world.Step();
    // The page's top starts at 100, half of the view's 200, and the drag adds 50. It may rise by
    // 500 - 200 in all, so its range is 100 to 400; both the wheel and a position written by hand
    // are held to it.
    EXPECT_THAT(page.LocalPosition(), IsAt(0, 150));
    EXPECT_EQ(near.clicks, 0);

    input.Wheel(Middle, -100);
    world.Step();
    EXPECT_THAT(page.LocalPosition(), IsAt(0, 400));
    EXPECT_TRUE(far.IsReachable());

    page.SetLocalPosition({0, -1350, 0});
    world.Step();
    EXPECT_THAT(page.LocalPosition(), IsAt(0, 100));
}

TEST(Joystick, FollowsOneFingerSnapsAndResets) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [
        {name: Free, Joystick: {radius: 50}}, {name: Snapping, Rect: {}, Joystick: {snapX: true, snapY: true}}]}])");
    Joystick& free = world.Get<Joystick>("Hud/Free");
    Input& input = Input::Current();

    input.PointerDown({100, 100}, 1);
    input.PointerMove({125, 100}, 1);
    input.Tap({400, 100});
    input.PointerDown(Middle, 2);
    input.PointerMove(Middle + Vec2(5, -30), 2);
    world.Step();
    EXPECT_THAT(free.Direction(), IsAt(0.5f, 0));
    // The small 5 in x snaps to 0 and the -30 in y to a full -1.
    EXPECT_THAT(world.Get<Joystick>("Hud/Snapping").Direction(), IsAt(0, -1));

    free.Reset();
    world.Step();
    EXPECT_THAT(free.Direction(), IsAt(0, 0));

    input.PointerMove({400, 500}, 1);
    world.Step();
    // Reset keeps the finger and its starting point: the offset (300, 400) from there is 500 long
    // and is cut to length 1.
    EXPECT_THAT(free.Direction(), IsAt(0.6f, 0.8f));

    input.PointerUp({400, 500}, 1);
    world.Step();
    EXPECT_THAT(free.Direction(), IsAt(0, 0));
}

TEST(Input, ACoverLetsGoOfEveryHeldFingerAndKey) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [
        {name: Stick, Joystick: {radius: 50}}, {name: Button, Rect: {size: 100}, Button: {}}]}])");
    Joystick& stick = world.Get<Joystick>();
    Button& button = world.Get<Button>("Hud/Button");
    const ClickCounter counter(button);
    Input& input = Input::Current();
    input.PointerDown({100, 100}, 1);
    input.PointerMove({125, 100}, 1);
    input.PointerDown(Middle, 2);
    input.KeyDown(Key::W);
    world.Step();
    ASSERT_THAT(stick.Direction(), IsAt(0.5f, 0));
    ASSERT_GT(button.PressDepth(), 0);

    input.SetCovered(true);
    // Checked without a step, because the cover must let go at once.
    EXPECT_THAT(stick.Direction(), IsAt(0, 0));
    EXPECT_EQ(input.KeyDirection(), Vec2(0));
    // The same fingers go on moving and lifting, as they would on a real screen, and must be
    // ignored.
    input.PointerMove({100, 150}, 1);
    input.PointerUp(Middle, 2);
    world.RunFor(0.2f);
    EXPECT_THAT(stick.Direction(), IsAt(0, 0)) << "the finger was let go";
    EXPECT_EQ(button.PressDepth(), 0);
    EXPECT_EQ(counter.clicks, 0) << "a finger let go clicks nothing when it is lifted";
}

TEST(TextField, TakesTheKeyboardFromTheJoystickAndKeepsItsTextValid) {
    TestWorld world(R"([{name: Hud, Canvas: {}, children: [
        {name: Stick, Joystick: {}}, {name: Name, Rect: {}, Text: {}, TextField: {label: .}}]}])");
    TextField& field = world.Get<TextField>();
    std::vector<std::string> changes;
    const Subscription changed =
        field.OnValueChanged.Subscribe([&](const std::string& text) { changes.push_back(text); });
    Input& input = Input::Current();

    input.TypeText("lost");
    input.Tap(Middle);
    // The invalid bytes and the line break are dropped; Backspace then removes the whole of 血,
    // which is three bytes long.
    input.TypeText("<br>\xFF\xC0\xAF\n血");
    input.KeyDown(Key::Backspace);
    input.KeyDown(Key::W);
    world.Step(2);
    EXPECT_THAT(changes, testing::ElementsAre("<br>血", "<br>"));
    EXPECT_THAT(world.Get<Joystick>().Direction(), IsAt(0, 0));
    EXPECT_FALSE(input.IsTouching());

    input.KeyDown(Key::Enter);
    input.KeyDown(Key::W);
    world.Step(2);
    // The typed tag is escaped, so it is shown as text and does not break the line.
    EXPECT_EQ(world.Get<Text>().GetText(), "<lt>br>");
    EXPECT_THAT(world.Get<Joystick>().Direction(), IsAt(0, 1));
    EXPECT_TRUE(input.IsTouching());
}

}  // namespace
}  // namespace engine
