/*
 * Renders a small yard offscreen and checks the colours at chosen world points, then feeds events
 * to the window and checks the notices and input that come out. SeenAt and RedShare capture anew
 * at each call, so a change to the scene shows in the next check. Events are pushed into SDL's
 * queue and read by PumpEvents, and the world steps before a click is counted. The last test times
 * the frame pacer without a window.
 */
#include <csignal>
#include <ctime>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Fog.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec3;

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << arg.ToHex();
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.05f;
}

constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};

/// A white floor seen from straight above, under a sun that stands at 45 degrees over -x.
constexpr const char* Yard = R"(
  - {name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {}}
  - {name: Sun, Daylight: {toSun: [-1, 1, 0], sun: "#FFFFFF", shade: "#8080C0", sky: "#00FF00"}}
  - {name: Floor, ModelRenderer: {model: {parts: [{shape: Disc, size: 60}]}}}
  - name: Block
    position: [-3, 4, 0]
    Tint: {color: "#FF0000"}
    ModelRenderer: {model: {parts: [{shape: Box, size: [2, 0.5, 2], team: true}]}}
  - name: Terrace
    position: [1, 8, 0]
    active: false
    ModelRenderer: {model: {parts: [{shape: Disc, size: 12}]}}
  - {name: Flash, position: [0, 1, 5], ParticleEffect: {emitters: [{shape: Disc, size: 2, colors: ["#0000FF80"]}]}}
  - name: Screen
    Canvas: {}
    children: [{name: Corner, Rect: {size: [100, 100], anchor: TopLeft, pivot: TopLeft}, Button: {}}]
)";

// GoogleTest makes a new fixture for each test, so changes to the yard's objects stay within one
// test.
class WindowTest : public testing::Test {
protected:
    // Projects the point with the main camera to find its pixel, so the point must be in view and
    // not hidden by something nearer.
    Color SeenAt(Vec3 worldPoint) {
        const engine::Picture picture = window.Capture();
        const Vec3 point = engine::Camera::Main()->WorldToScreenPoint(worldPoint);
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Counts pixels of nearly pure red, the block's colour, as a share of the whole picture.
    float RedShare() {
        const engine::Picture picture = window.Capture();
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) count += picture.At(x, y).r > 0.9f && picture.At(x, y).g < 0.1f;
        }
        return static_cast<float>(count) / static_cast<float>(picture.width * picture.height);
    }

    support::TestWorld world{Yard};
    Window window{{.width = 200, .height = 200, .isOffscreen = true}};
};

TEST_F(WindowTest, AShadowFallsAwayFromTheSunAndOnlyOnGroundBelow) {
    EXPECT_THAT(SeenAt({-3, 4.25f, 0}), LooksLike(Red));
    // Sunlight moves one unit along +x for each unit it falls, so the block at x -3, 4 up, has its
    // shadow around x 1. The point at x 5 is outside it.
    EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(engine::Daylight::Current().shade));
    EXPECT_THAT(SeenAt({5, 0, 0}), LooksLike(White));

    // The terrace's point on the same ray of sunlight lies above the block.
    world.At("Terrace").SetActive(true);
    world.At("Terrace").GetTransform().SetPosition({-4, 6, 0});
    // From here the sunlight goes down by 2 and along by 2 to the block's centre, so a shadow cast
    // without regard to height would darken this point.
    EXPECT_THAT(SeenAt({-5, 6, 0}), LooksLike(White));
}

TEST_F(WindowTest, FogFadesIntoTheSkyWithDistance) {
    engine::Fog::Current() = {.isActive = true, .start = 16, .end = 24};
    // The floor is 20 below the camera, and (20 - 16) / (24 - 16) is 0.5: half white, half green
    // sky. The block's top is 15.75 below, before the fog starts.
    EXPECT_THAT(SeenAt({5, 0, 0}), LooksLike((Color{0.5f, 1, 0.5f})));
    EXPECT_THAT(SeenAt({-3, 4.25f, 0}), LooksLike(Red));

    engine::Fog::Current().isActive = false;
    EXPECT_THAT(SeenAt({5, 0, 0}), LooksLike(White));
}

TEST_F(WindowTest, AModelDissolvesBitByBit) {
    auto& block = world.Get<engine::ModelRenderer>("Block");
    const float whole = RedShare();
    block.SetFloat("_DissolveValue", 0.45f);
    // Were the block not drawn at all, 0 / 0 would give NaN, which fails both bounds.
    EXPECT_THAT(RedShare() / whole, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    block.SetFloat("_DissolveValue", 1);
    EXPECT_EQ(RedShare(), 0);
}

TEST_F(WindowTest, TranslucentModelsAndParticlesLetTheGroundShowThrough) {
    world.Get<engine::ModelRenderer>("Block").color.a = 0.5f;
    world.Get<engine::ParticleEffect>().Play();
    // The sight line through the block meets the floor near x -3.8, outside the shadow, so half
    // red mixes with pure white.
    EXPECT_THAT(SeenAt({-3, 4.25f, 0}), LooksLike((Color{1, 0.5f, 0.5f})));
    EXPECT_THAT(SeenAt({0, 1, 5}), LooksLike((Color{0.5f, 0.5f, 1})));
}

TEST_F(WindowTest, WhatIsOutOfViewIsNotDrawn) {
    // The floor would stay in view and keep the count above zero.
    world.At("Floor").SetActive(false);
    window.Present();
    EXPECT_GT(window.GetRenderer().TriangleCount(), 0u);

    world.At("Block").GetTransform().SetPosition({40, 4, 0});
    window.Present();
    EXPECT_EQ(window.GetRenderer().TriangleCount(), 0u);
}

TEST_F(WindowTest, TheMouseIsAFingerAndKeysSteerUntilTheFocusGoes) {
    int clicks = 0;
    const engine::Subscription subscription = world.Get<engine::Button>().OnClick.Subscribe([&] { ++clicks; });
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        const std::vector<WindowNotice> notices = window.PumpEvents();
        world.Step();
        return notices;
    };
    world.Step();

    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    // SDL counts from the top left, so (5, 5) falls on the corner button.
    event.button.x = event.button.y = 5;
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event.type = type;
        send(event);
    }
    EXPECT_EQ(clicks, 1);

    event = {.type = SDL_KEYDOWN};
    event.key.keysym.scancode = SDL_SCANCODE_D;
    send(event);
    EXPECT_EQ(engine::Input::Current().KeyDirection(), engine::Vec2(1, 0));

    event = {.type = SDL_WINDOWEVENT};
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up is sent: losing the focus has to release D by itself.
    EXPECT_THAT(send(event), testing::ElementsAre(WindowNotice::FocusLost));
    EXPECT_EQ(engine::Input::Current().KeyDirection(), engine::Vec2(0));
}

TEST_F(WindowTest, EveryPauseHasOneEndWhateverSizeTheWindowComesBackAt) {
    const auto noticesOf = [&](SDL_WindowEventID change) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = change;
        SDL_PushEvent(&event);
        return window.PumpEvents();
    };
    // Takes away what opening the window may have queued, so that each later list holds only its
    // own notices.
    window.PumpEvents();

    EXPECT_THAT(noticesOf(SDL_WINDOWEVENT_MINIMIZED), testing::ElementsAre(WindowNotice::Paused));
    EXPECT_THAT(noticesOf(SDL_WINDOWEVENT_MAXIMIZED), testing::ElementsAre(WindowNotice::Resumed));
    // The maximizing has already ended the pause, so the restore must not end it again.
    EXPECT_THAT(noticesOf(SDL_WINDOWEVENT_RESTORED), testing::IsEmpty());
}

TEST_F(WindowTest, SigtermAsksToQuit) {
    // With the signal's default action this would end the test process.
    std::raise(SIGTERM);
    EXPECT_THAT(window.PumpEvents(), testing::Contains(WindowNotice::Quit));
}

TEST(FramePacer, SleepsUntilTheFrameIsDue) {
    const support::TestWorld world;
    engine::Time::SetTargetFrameRate(60);
    // This clock counts processor time and not time asleep: a pacer that spins through the 12
    // frames, 0.2 s at 60 a second, would use far more than the 0.05 s allowed.
    const std::clock_t processorStart = std::clock();
    FramePacer pacer;
    float seconds = 0;
    for (int frame = 0; frame < 12; ++frame) seconds += pacer.WaitForNextFrame();

    EXPECT_GE(seconds, 0.199f);
    EXPECT_LT(static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC, 0.05);
}

}  // namespace
}  // namespace platform
