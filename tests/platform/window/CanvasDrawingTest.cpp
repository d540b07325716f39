/*
 * Draws small canvas scenes into an offscreen window and checks pixels of the captured picture.
 * Capture takes no scene and shows the current world, so a world has to exist first. Picture
 * coordinates grow to the right and upwards: an element moved up by 200 from the middle is looked
 * for at y 680.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "platform/window/Window.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using engine::Color;
using engine::Picture;

constexpr Color Black{0, 0, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color White{1, 1, 1};

// The differences of the three channels may add up to less than 0.1; alpha is not compared.
MATCHER_P(LooksLike, color, color.ToHex()) {
    *result_listener << "which is " << arg.ToHex();
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.1f;
}

// Exact matches only, so pixels blended at an edge are not counted.
int CountOf(const Picture& picture, const Color& color) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) count += picture.At(x, y) == color;
    }
    return count;
}

/// Some elements on a black screen, drawn at the reference size: the middle is at (270, 480).
struct Drawing {
    // `elements` is pasted into a YAML flow list, so several need commas between them.
    explicit Drawing(const std::string& elements)
        : world("[{name: Hud, Canvas: {}, Image: {color: '#000000'}, children: [" + elements + "]}]", {}, {},
                "content") {}

    support::TestWorld world;
    Window window{{.isOffscreen = true}};
};

TEST(CanvasDrawing, FillsABarUpToItsAmount) {
    Drawing drawing("{name: Bar, Rect: {size: [400, 40]}, Image: {color: '#FF0000', radius: 20}}");
    // The bar spans x 70 to 470; a quarter of its 400 is 100, so the red ends at 170.
    drawing.world.Get<engine::Image>("Hud/Bar").SetFillAmount(0.25f);
    const Picture picture = drawing.window.Capture();

    EXPECT_THAT(picture.At(168, 480), LooksLike(Red));
    EXPECT_THAT(picture.At(172, 480), LooksLike(Black));
    // The corner's circle is centred on (90, 480), about 25.5 away from this point and so beyond
    // the radius of 20.
    EXPECT_THAT(picture.At(72, 462), LooksLike(Black)) << "the corner is round";
}

TEST(CanvasDrawing, SweepsARadialFillClockwiseFromTheTop) {
    Drawing drawing("{name: Dial, Rect: {}, Image: {color: '#FF0000', fillMethod: Radial, fillAmount: 0.3}}");
    const Picture picture = drawing.window.Capture();

    // 0.3 of a turn is 108 degrees. Clockwise from the top, the three points stand at about 99,
    // 124 and 342 degrees.
    EXPECT_THAT(picture.At(300, 475), LooksLike(Red));
    EXPECT_THAT(picture.At(300, 460), LooksLike(Black));
    EXPECT_THAT(picture.At(260, 510), LooksLike(Black));
}

TEST(CanvasDrawing, ObeysOrderGroupAlphaAndClipping) {
    Drawing drawing(R"(
        {name: Front, Canvas: {sortingOrder: 1}, Rect: {size: 20}, Image: {color: '#0000FF'}},
        {name: View, Rect: {size: 300}, ScrollView: {content: Page}, CanvasGroup: {alpha: 0.5},
         children: [{name: Page, Rect: {size: 500}, Image: {}}]})");
    const Picture picture = drawing.window.Capture();

    // Front is listed first, but its sorting order puts it on top. The view ends at x 420 and its
    // page would reach 520, so 410 shows white at half alpha over black and 430 is clipped.
    EXPECT_THAT(picture.At(270, 480), LooksLike(Blue));
    EXPECT_THAT(picture.At(410, 480), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(430, 480), LooksLike(Black));
}

TEST(CanvasDrawing, DrawsAChineseGlyphInItsColourWithAnOutline) {
    Drawing drawing(
        R"({name: Label, Text: {text: '<#FF0000FF>口', fontSize: 200, outline: 0.05, outlineColor: '#0000FF'}})");
    const Picture picture = drawing.window.Capture();

    // The character is a hollow square, so a line from its middle crosses the outline, a stroke and the outline again.
    for (const int step : {-1, 1}) {
        std::vector<std::string> crossed;
        for (int x = 270; x > 0 && x < picture.width; x += step) {
            const Color color = picture.At(x, 480);
            // Blended edge pixels are skipped and a run of one colour is noted once, so only the
            // changes remain.
            const bool isPure = color == Black || color == Red || color == Blue;
            if (isPure && (crossed.empty() || crossed.back() != color.ToHex())) crossed.push_back(color.ToHex());
        }
        EXPECT_THAT(crossed,
                    testing::ElementsAre(Black.ToHex(), Blue.ToHex(), Red.ToHex(), Blue.ToHex(), Black.ToHex()));
    }
}

TEST(CanvasDrawing, KeepsASpritesShapeUnlessItIsSliced) {
    Drawing drawing(R"(
        {name: Whole, position: [0, 200, 0], Rect: {size: [400, 90]}, Image: {sprite: Icons/Coin}},
        {name: Sliced, Rect: {size: [400, 90]}, Image: {sprite: Icons/Coin, slice: 30}})");
    const Picture picture = drawing.window.Capture();

    // Both boxes span x 70 to 470. The whole coin keeps its proportions at a height of 90 and does
    // not reach x 120; the sliced one is stretched over it.
    EXPECT_GT(picture.At(270, 680).r, 0.9f);
    EXPECT_THAT(picture.At(120, 680), LooksLike(Black));
    EXPECT_GT(picture.At(120, 480).r, 0.9f);
}

TEST(CanvasDrawing, StillDrawsWhenTheSpritesOfOneFrameOverflowTheAtlas) {
    std::string elements = "{name: Label, position: [0, 440, 0], Text: {text: Copyhold, fontSize: 60}}";
    for (const char* icon : {"Coin", "Gem", "Ore", "Vat", "Lock", "Close"}) {
        elements += fmt::format(", {{name: {0}, Rect: {{size: 700}}, Image: {{sprite: Icons/{0}}}}}", icon);
    }
    Drawing drawing(elements);
    const Picture first = drawing.window.Capture();

    // The icons end at y 830, clear of the label at 920. The second capture has to repeat the
    // first to within 50 white pixels.
    EXPECT_THAT(first.At(270, 480), LooksLike(White));
    EXPECT_NEAR(CountOf(drawing.window.Capture(), White), CountOf(first, White), 50);
}

TEST(CanvasDrawing, DrawsParticlesInCanvasUnitsInTheirPlaceAmongTheElements) {
    Drawing drawing(R"(
        {name: Group, CanvasGroup: {alpha: 0.5}, children: [{name: Burst, position: [100, 0, 0], ParticleEffect:
            {onCanvas: true, playWhenShown: true, emitters: [{shape: Disc, size: 100, colors: ['#FF0000']}]}}]},
        {name: Front, position: [100, 0, 0], Rect: {size: 20}, Image: {color: '#0000FF'}})");
    const Picture picture = drawing.window.Capture();

    // The disc has a radius of 50 around x 370 and ends at 420. The group halves its red.
    EXPECT_THAT(picture.At(370, 480), LooksLike(Blue));
    EXPECT_THAT(picture.At(415, 480), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(picture.At(425, 480), LooksLike(Black));
}

TEST(CanvasDrawing, LaysAWorldCanvasOnTheGround) {
    support::TestWorld world(R"([{name: Eye, position: [0, 10, -7], rotation: [55, 0, 0], Camera: {}},
        {name: Mark, position: [1, 0, 0], rotation: [90, 0, 0], scale: 0.01, Canvas: {space: World},
         Rect: {size: [100, 300]}, Image: {color: '#FF0000'}}])");
    Window window({.isOffscreen = true});
    const Picture picture = window.Capture();
    const auto colorAt = [&](engine::Vec3 point) {
        const glm::ivec3 pixel = world.Get<engine::Camera>().WorldToScreenPoint(point);
        return picture.At(pixel.x, pixel.y);
    };

    // At a scale of 0.01 the mark covers x 0.5 to 1.5 and z -1.5 to 1.5.
    EXPECT_THAT(colorAt({1, 0, 1.4f}), LooksLike(Red));
    EXPECT_THAT(colorAt({1.6f, 0, 0}), testing::Not(LooksLike(Red)));
}

}  // namespace
}  // namespace platform
