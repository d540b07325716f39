#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleShape.h"

namespace engine {

class Fields;

/// One stream of like particles in an effect. Of a pair, each particle gets a value between the two.
struct Emitter {
    void Describe(Fields& fields);

    /// How far from the effect's object a particle can get.
    float Reach() const;

    /// How far a particle has flown after some seconds, for each unit of its first speed.
    float Travel(float seconds) const;

    ParticleShape shape = ParticleShape::Glow;
    bool isFlat = false;  ///< It lies on the ground instead of facing the viewer.
    float glow = 0;       ///< 0 covers what is behind it, 1 only adds light.

    int count = 1;
    float delay = 0;
    float duration = 0;  ///< The births are spread over this time; a looping effect spreads them over `life`.
    Vec2 life{0.5f};

    Vec3 at{0};
    Vec2 radius{0};       ///< Of the birthplace from `at`: on the ground, or in the plane of a canvas.
    Vec2 spread{0, 180};  ///< The angle between the flight and straight up, away from the middle.
    Vec2 speed{0};
    float drag = 0;
    float gravity = 0;
    float orbit = 0;       ///< Degrees a second round the object's vertical axis.
    bool isTrail = false;  ///< It stays behind when the object moves on.

    Vec2 size{0.5f};
    float stretch = 1;  ///< Height over width.
    float spin = 0;     ///< At most, in degrees a second, either way.
    std::vector<Color> colors{Color{}};
    std::optional<Color> endColor;
    Curve grow{std::vector<Curve::Key>{{0, 1}, {1, 1}}};             ///< The size over the life.
    Curve fade{std::vector<Curve::Key>{{0, 1}, {0.6f, 1}, {1, 0}}};  ///< The alpha over the life.
};

}  // namespace engine
