/*
 * Builds the surface of a single part around its own centre. Each shape becomes a stack of loops,
 * clockwise seen from above, which a Hull joins into faces. Round shapes start as a profile that
 * Revolved turns about the vertical axis, and Lathe closes the two cut ends when the arc is not
 * whole. Box, Wedge, Rock and Prism make their hulls without Lathe, and BuildPrimitive turns the
 * hull into a surface and sets it on the ground if asked.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ModelPart.h"
#include "engine/render/Noise.h"

namespace engine {

namespace {

using Loop = Hull::Loop;

/// Points of (distance from the axis as a share of the half width, height), from the bottom up.
using Profile = std::vector<Vec2>;

/// Just under a hexagon's bend, so that six sides look cut and seven look round.
constexpr float CreaseAngle = 59;
constexpr int DefaultSides = 10;
constexpr int DefaultFlatSides = 24;

// 0 degrees is (0, 1) and 90 is (1, 0). Around the axis that starts at forward and runs clockwise
// from above; in a profile it starts straight up and runs outwards.
Vec2 OnCircle(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// Fewer than three sides would enclose nothing.
int SidesOf(const ModelPart& part, int usual = DefaultSides) {
    return std::max(part.sides.value_or(usual), 3);
}

/// Narrows loops towards the top of the part.
std::vector<Loop> Tapered(std::vector<Loop> loops, const ModelPart& part) {
    // A part without height has no share to measure, and dividing by it would fail.
    if (!part.top || part.size.y <= 0) return loops;
    for (Loop& loop : loops) {
        for (Vec3& point : loop) {
            // The share runs from 0 at the underside to 1 at the top: with `top` 0.5 1, a point at
            // half height keeps 0.75 of its width and all of its depth.
            const Vec2 share = glm::mix(Vec2(1), *part.top, point.y / part.size.y + 0.5f);
            point *= Vec3(share.x, 1, share.y);
        }
    }
    return loops;
}

std::vector<Loop> Revolved(const Profile& profile, const ModelPart& part, int sides) {
    const bool isWhole = part.arc >= 360;
    const float step = std::min(part.arc, 360.0f) / static_cast<float>(sides);
    // Half a step puts sides, not corners, towards the axes: four sides have corners at 45, 135,
    // 225 and 315 degrees. An open arc is centred on forward.
    const float start = isWhole ? step / 2 : -part.arc / 2;
    std::vector<Loop> loops;
    for (const Vec2& point : profile) {
        Loop& loop = loops.emplace_back();
        // An open arc needs a column at both ends: 90 degrees in 3 sides has them at -45, -15, 15
        // and 45.
        for (int side = 0; side < (isWhole ? sides : sides + 1); ++side) {
            // The distance is a share of the half width, while the height is already in the part's
            // units.
            const Vec2 outwards = OnCircle(start + step * static_cast<float>(side)) * point.x / 2.0f;
            loop.emplace_back(outwards.x * part.size.x, point.y, outwards.y * part.size.z);
        }
    }
    return Tapered(std::move(loops), part);
}

/// A profile that begins and ends on the axis, or where it began, turned about the vertical axis.
Hull Lathe(const Profile& profile, const ModelPart& part, int sides) {
    const std::vector<Loop> loops = Revolved(profile, part, sides);
    Hull hull;
    hull.AddWalls(loops, part.arc >= 360);
    if (part.arc >= 360) return hull;

    Loop first, last;
    for (const Loop& loop : loops) {
        first.push_back(loop.front());
        // Built back to front, because this cut is seen from the opposite side to the first.
        last.insert(last.begin(), loop.back());
    }
    hull.AddFace(first);
    hull.AddFace(last);
    return hull;
}

/// Adds a piece of an ellipse, between two angles from straight up.
void AddCurve(Profile& profile, Vec2 center, Vec2 radii, Vec2 angles, int steps) {
    // Both ends are included, so there is one more point than steps. `steps` must be at least 1
    // for the division below.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        profile.push_back(center + radii * OnCircle(glm::mix(angles.x, angles.y, share)));
    }
}

Profile ProfileOf(const ModelPart& part, int sides) {
    const float half = part.size.y / 2;
    // The narrower side decides, and the lower limit keeps the divisions by the radius finite.
    const float radius = std::max(std::min(part.size.x, part.size.z) / 2, 1e-4f);
    // Thickness as a share of the radius: 0.1 on a radius of 0.5 gives 0.2. At 1 the wall reaches
    // the axis.
    const float wall = std::min(part.thickness / radius, 1.0f);
    // The steps in a quarter turn: 10 sides give 3.
    const int quarter = std::max((sides + 2) / 4, 2);
    Profile profile;
    switch (part.shape) {
        case Shape::Sphere:
            AddCurve(profile, {0, 0}, {1, half}, {180, 0}, std::max((sides + 1) / 2, 4));
            return profile;
        case Shape::Dome:
            profile = {{0, -half}};
            AddCurve(profile, {0, -half}, {1, part.size.y}, {90, 0}, quarter);
            return profile;
        case Shape::Capsule: {
            // A part lower than it is wide gets flattened caps instead of caps that overlap.
            const float cap = std::min(radius, half);
            AddCurve(profile, {0, cap - half}, {1, cap}, {180, 90}, quarter);
            // The straight wall lies between the end of the lower curve and the start of this one.
            // A size of 1 x 2 x 1 has it from -0.5 to 0.5.
            AddCurve(profile, {0, half - cap}, {1, cap}, {90, 0}, quarter);
            return profile;
        }
        case Shape::Torus:
            // Going from 360 down to 0 passes the outer side from the bottom up, as the other
            // profiles do. A size of 1 x 0.2 x 1 has its tube centred at 0.8 with a half width of
            // 0.2.
            AddCurve(profile, {1 - half / radius, 0}, {half / radius, half}, {360, 0}, 7);
            return profile;
        case Shape::Cone:
            // Only a cone without `top` ends in a point. With it, the cone is a cylinder that
            // Tapered narrows.
            if (!part.top) return {{0, -half}, {1, -half}, {0, half}};
            [[fallthrough]];
        case Shape::Cylinder: {
            const float bevel = std::min({part.bevel, half, radius});
            // A bevel of 0.1 on a radius of 0.5 starts the flat ends at 0.8. Without a bevel the
            // neighbouring points coincide.
            const float inner = 1 - bevel / radius;
            return {{0, -half}, {inner, -half}, {1, bevel - half}, {1, half - bevel}, {inner, half}, {0, half}};
        }
        case Shape::Tube:
            // Comes back to its first point, so the inner wall is closed without touching the
            // axis.
            return {{1 - wall, -half}, {1, -half}, {1, half}, {1 - wall, half}, {1 - wall, -half}};
        case Shape::Ring:
            // Runs inwards like the top of the cylinder, so that the flat face looks up.
            return {{1, 0}, {1 - wall, 0}};
        case Shape::Crystal:
            return {{0, -half}, {0.65f, -half}, {1, half * 0.35f}, {0, half}};
        default:
            return {{1, 0}, {0, 0}};
    }
}

Hull Box(const ModelPart& part) {
    const Vec3 half = part.size / 2.0f;
    // The smallest half size is the limit, beyond which the sides would cross.
    const float bevel = std::min({part.bevel, half.x, half.y, half.z});
    const float x = half.x - bevel, z = half.z - bevel;
    // Eight points, two for each corner; with `out` 0 the two fall together. A size of 1 with
    // bevel 0.1 gives half widths of 0.4 at the very top and bottom and 0.5 at the sides.
    const auto loopAt = [&](float y, float out) {
        return Loop{{x, y, z + out},   {x + out, y, z},   {x + out, y, -z}, {x, y, -z - out},
                    {-x, y, -z - out}, {-x - out, y, -z}, {-x - out, y, z}, {-x, y, z + out}};
    };
    Hull hull;
    hull.AddSolid(Tapered(
        {loopAt(-half.y, 0), loopAt(bevel - half.y, bevel), loopAt(half.y - bevel, bevel), loopAt(half.y, 0)}, part));
    return hull;
}

Hull Wedge(const ModelPart& part) {
    const float x = part.size.x / 2, y = part.size.y / 2, z = part.size.z / 2;
    Hull hull;
    // The upper loop repeats its points to match the four below, so the top is a single edge above
    // the side towards positive z.
    hull.AddSolid(
        {{{x, -y, z}, {x, -y, -z}, {-x, -y, -z}, {-x, -y, z}}, {{x, y, z}, {x, y, z}, {-x, y, z}, {-x, y, z}}});
    return hull;
}

Hull Rock(const ModelPart& part, int variant) {
    const float half = part.size.y / 2;
    std::vector<Loop> loops =
        Revolved({{0.8f, -half}, {1, -half * 0.2f}, {0.85f, half * 0.5f}, {0.45f, half}}, part, SidesOf(part, 6));
    // Each variant has its own run of the part's seed, so its shape does not depend on which
    // variants were built before.
    Noise noise = Noise(part.seed).Branch(variant);
    for (std::size_t level = 0; level < loops.size(); ++level) {
        for (Vec3& point : loops[level]) {
            // Drawn one by one, because the order in which the arguments of a call are evaluated
            // is not fixed.
            const float x = noise.Signed(), y = noise.Signed(), z = noise.Signed();
            // Moves a point by up to 8 percent of the size, or 5.6 percent upwards and downwards.
            // The lowest loop keeps its height, so the rock has a flat underside.
            point += Vec3(x, level == 0 ? 0 : y * 0.7f, z) * part.size * 0.08f;
        }
    }
    Hull hull;
    hull.AddSolid(loops);
    return hull;
}

/// The outline clockwise from above, with its corners cut off `rounding` times.
std::vector<Vec2> OutlineOf(const ModelPart& part) {
    std::vector<Vec2> outline = part.outline;
    for (int pass = 0; pass < part.rounding; ++pass) {
        std::vector<Vec2> rounder;
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const Vec2 from = outline[index], to = outline[(index + 1) % outline.size()];
            // Each edge keeps its middle half, so every pass doubles the points: 4 become 8, then
            // 16.
            rounder.insert(rounder.end(), {glm::mix(from, to, 0.25f), glm::mix(from, to, 0.75f)});
        }
        outline = std::move(rounder);
    }
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index], to = outline[(index + 1) % outline.size()];
        // Adds up to twice the area, positive when clockwise: the square (0,0), (0,1), (1,1),
        // (1,0) gives 2.
        area += from.y * to.x - from.x * to.y;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// An outline pulled upwards. The bevel is a skirt outside it, so the top is the outline itself.
Hull Prism(const ModelPart& part) {
    const std::vector<Vec2> outline = OutlineOf(part);
    const auto loopAt = [&](float y, float out) {
        Loop loop;
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const Vec2 point = outline[index];
            const Vec3 in = Normalized(Vec3(point - outline[(index + outline.size() - 1) % outline.size()], 0));
            const Vec3 on = Normalized(Vec3(outline[(index + 1) % outline.size()] - point, 0));
            // Lengthens the step at a corner so that both edges move out by `out`: 1 on a straight
            // line, about 1.41 at a right angle. The lower limit of 0.5 keeps sharp corners from
            // growing long spikes.
            const Vec3 along = (in + on) / std::max(1 + glm::dot(in, on), 0.5f);
            loop.emplace_back(point.x - along.y * out, y, point.y + along.x * out);
        }
        return loop;
    };
    const float half = part.size.y / 2;
    // With height 1 and bevel 0.2 the loops lie at -0.5, 0.3 and 0.5. A bevel higher than the part
    // stops at the underside.
    std::vector<Loop> loops = Tapered(
        {loopAt(-half, part.bevel), loopAt(std::max(half - part.bevel, -half), part.bevel), loopAt(half, 0)}, part);
    Hull hull;
    if (part.hollow <= 0) {
        hull.AddSolid(loops);
        return hull;
    }
    Loop hole = loops.back();
    // Shrinks towards the part's vertical axis, not the middle of the outline, so an outline drawn
    // off centre gets its hole off centre too.
    for (Vec3& point : hole) point *= Vec3(part.hollow, 1, part.hollow);
    loops.push_back(std::move(hole));
    hull.AddWalls(loops);
    return hull;
}

Hull HullOf(const ModelPart& part, int variant) {
    const auto lathe = [&](int sides) { return Lathe(ProfileOf(part, sides), part, sides); };
    switch (part.shape) {
        case Shape::Box:
            return Box(part);
        case Shape::Wedge:
            return Wedge(part);
        case Shape::Rock:
            return Rock(part, variant);
        case Shape::Prism:
            // Fewer than three points enclose no area, so the part comes out empty.
            return part.outline.size() < 3 ? Hull() : Prism(part);
        case Shape::Crystal:
            return lathe(SidesOf(part, 5));
        case Shape::Ring:
        case Shape::Disc:
            return lathe(SidesOf(part, DefaultFlatSides));
        default:
            return lathe(SidesOf(part));
    }
}

}  // namespace

Surface BuildPrimitive(const ModelPart& part, int variant) {
    const bool isFaceted =
        part.isFaceted || part.shape == Shape::Rock || part.shape == Shape::Crystal || part.shape == Shape::Wedge;
    // Rocks, crystals and wedges are faceted whatever the part says.
    Surface surface = HullOf(part, variant).ToSurface(isFaceted ? 0 : CreaseAngle);
    // Rings and discs already lie at height 0, whatever their size says, so they are not raised.
    if (part.isStanding && part.shape != Shape::Ring && part.shape != Shape::Disc) {
        for (Vec3& vertex : surface.vertices) vertex.y += part.size.y / 2;
    }
    return surface;
}

}  // namespace engine
