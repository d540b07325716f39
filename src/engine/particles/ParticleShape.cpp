/*
 * Builds the particle shapes as lists of triangles whose corners carry alpha and light. Most start
 * as loops of corners, round or drawn point by point, which Fan joins to a middle and to each
 * other. TrianglesOf builds them all on its first call and from then on hands out views of the
 * same lists.
 */
#include "engine/particles/ParticleShape.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

using Corners = std::vector<ShapeCorner>;

Corners Circle(int sides, float radius, float alpha, float light = 0) {
    Corners circle;
    for (int side = 0; side < sides; ++side) {
        // Sine for x and cosine for y put the first corner at the top and go clockwise: with 8
        // sides, corner 2 lies at the right.
        const float angle = glm::radians(360.0f) * static_cast<float>(side) / static_cast<float>(sides);
        circle.push_back({Vec2(std::sin(angle), std::cos(angle)) * radius, alpha, light});
    }
    return circle;
}

/// Fills the space between a middle and the first loop, and between each loop and the next.
Corners Fan(const ShapeCorner* middle, const std::vector<Corners>& loops) {
    Corners triangles;
    // There must be at least one loop, and all must have as many corners as the first, because
    // corners are paired by index.
    const std::size_t sides = loops.front().size();
    for (std::size_t side = 0; side < sides; ++side) {
        // The last side closes the loop with corner 0.
        const std::size_t next = (side + 1) % sides;
        // Without a middle the inside of the first loop stays open, as the ring needs.
        if (middle != nullptr) triangles.insert(triangles.end(), {*middle, loops[0][side], loops[0][next]});
        for (std::size_t loop = 1; loop < loops.size(); ++loop) {
            const Corners &inner = loops[loop - 1], &outer = loops[loop];
            // Two triangles fill the four-cornered gap between the loops. Two loops of 10 round a
            // middle make 10 + 20 = 30 triangles.
            triangles.insert(triangles.end(),
                             {inner[side], outer[side], outer[next], inner[side], outer[next], inner[next]});
        }
    }
    return triangles;
}

Corners Filled(const ShapeCorner& middle, const std::vector<Corners>& loops) {
    return Fan(&middle, loops);
}

Corners Outline(std::initializer_list<Vec2> points, float alpha = 1) {
    Corners outline;
    for (const Vec2& point : points) outline.push_back({point, alpha});
    return outline;
}

/// A ball lit from the upper left.
Corners Puff() {
    Corners rim = Circle(10, 0.5f, 1);
    // The product grows towards the upper left. At the top it is 0.5 * 0.2 - 0.07 = 0.03, a little
    // lighter, and at the bottom -0.17, clearly darker.
    for (ShapeCorner& corner : rim) corner.light = glm::dot(corner.point, Vec2(-0.1f, 0.2f)) - 0.07f;
    return Filled({{-0.1f, 0.14f}, 1, 0.22f}, {rim});
}

Corners Star() {
    Corners rim = Circle(8, 0.5f, 1);
    // Every second corner is pulled in from 0.5 to 0.16, which turns the eight corners into four
    // points.
    for (std::size_t notch = 1; notch < rim.size(); notch += 2) rim[notch].point *= 0.32f;
    return Filled({{0, 0}, 1, 0.8f}, {rim});
}

Corners Plus() {
    // `a` is half the width of an arm and `b` its length. A straight line from the middle reaches
    // each corner inside the shape, which a fan needs to fill it without spilling over.
    constexpr float a = 0.17f, b = 0.5f;
    return Filled({{0, 0}, 1, 0.5f}, {Outline({{-a, b},
                                               {a, b},
                                               {a, a},
                                               {b, a},
                                               {b, -a},
                                               {a, -a},
                                               {a, -b},
                                               {-a, -b},
                                               {-a, -a},
                                               {-b, -a},
                                               {-b, a},
                                               {-a, a}})});
}

Corners Arrow() {
    constexpr float a = 0.18f, b = 0.45f;
    // The middle sits above the base of the head at y = 0; from below it, the lines to the two
    // outer corners would leave the shape.
    return Filled({{0, 0.1f}, 1, 0.5f}, {Outline({{0, 0.5f}, {b, 0}, {a, 0}, {a, -b}, {-a, -b}, {-a, 0}, {-b, 0}})});
}

/// Light that rises from its foot and thins out.
Corners Beam() {
    // Its y runs from 0 to 1 instead of round the middle, so the beam stands on the particle's
    // position and grows upwards from there.
    return Filled({{0, 0.08f}, 1, 0.6f}, {{{{0, 1}, 0},
                                           {{0.4f, 0.9f}, 0},
                                           {{0.5f, 0.05f}, 0.1f},
                                           {{0, 0}, 0.8f},
                                           {{-0.5f, 0.05f}, 0.1f},
                                           {{-0.4f, 0.9f}, 0}}});
}

}  // namespace

std::span<const ShapeCorner> TrianglesOf(ParticleShape shape) {
    // The order must be that of ParticleShape, whose value is the index, and a new shape needs an
    // entry at the same place. The lists are static, so the returned spans stay valid after the
    // call.
    static const std::array shapes{
        Filled({{0, 0}, 1, 0.5f}, {Circle(10, 0.22f, 0.55f), Circle(10, 0.5f, 0)}),
        Puff(),
        Filled({{0, 0.2f}, 1, 0.7f}, {Outline({{0, 0.5f}, {0.5f, 0.2f}, {0, -0.5f}, {-0.5f, 0.2f}})}),
        Star(),
        Corners{{{-0.5f, -0.5f}, 1, -0.1f},
                {{-0.5f, 0.5f}},
                {{0.5f, -0.5f}},
                {{-0.5f, 0.5f}},
                {{0.5f, 0.5f}, 1, 0.25f},
                {{0.5f, -0.5f}}},
        Fan(nullptr, {Circle(28, 0.36f, 0), Circle(28, 0.47f, 1, 0.2f), Circle(28, 0.5f, 0.8f)}),
        Filled({}, {Circle(20, 0.5f, 1)}),
        Plus(),
        Arrow(),
        Beam()};
    return shapes[static_cast<std::size_t>(shape)];
}

}  // namespace engine
