#pragma once

#include <optional>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Model;

enum class Shape {
    None,
    Box,
    Sphere,
    Dome,
    Capsule,
    Cylinder,
    Cone,
    Wedge,
    Torus,
    Tube,
    Ring,
    Disc,
    Rock,
    Crystal,
    Prism
};

enum class Mirror { None = 0, X = 1, Y = 2, Z = 4 };

/// Copies in a row or round the vertical axis of what holds the part.
struct Repeat {
    void Describe(Fields& fields);

    int count = 1;
    Vec3 step{0};
    float turn = 0;  ///< Degrees from one copy to the next.
};

/// Copies strewn over a rectangle or a ring on the ground, each turned and sized by chance.
struct Scatter {
    void Describe(Fields& fields);

    int count = 1;
    Vec2 area{0};
    Vec2 radius{0};
    Vec2 scale{0.8f, 1.2f};
};

/// How a part looks. What it leaves open it takes from the part that holds it.
struct Finish {
    Finish Within(const Finish& outer) const;

    std::optional<Color> color;
    std::optional<Color> bottomColor;
    std::optional<float> glow;
    std::optional<float> gloss;
    std::optional<bool> isTeam;
    std::optional<bool> isGround;
    std::optional<bool> hasShadow;
};

/// One entry of a model: a primitive, another model or a group, and the places where it stands.
struct ModelPart {
    void Describe(Fields& fields);

    /// From the part to what holds it, once for every copy.
    std::vector<Mat4> Placements() const;

    Shape shape = Shape::None;
    const Model* model = nullptr;
    std::vector<ModelPart> parts;

    Vec3 size{1};
    float bevel = 0;
    std::optional<Vec2> top;  ///< The width and depth of the top, as a share of the bottom's.
    std::optional<int> sides;
    float thickness = 0.1f;
    float arc = 360;
    std::vector<Vec2> outline;
    int rounding = 0;
    float hollow = 0;  ///< The share of the outline that is cut out of its middle.
    bool isFaceted = false;
    bool isStanding = false;  ///< `at` is the middle of its underside, not its centre.
    int seed = 0;

    Finish finish;
    float vary = 0;  ///< How much lighter or darker a copy may be.

    Vec3 at{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<Vec3> places;
    Repeat repeat;
    std::optional<Scatter> scatter;
    Mirror mirror = Mirror::None;
};

}  // namespace engine
