#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

enum class ParticleShape { Glow, Puff, Spark, Star, Chip, Ring, Disc, Plus, Arrow, Beam };

/// One corner of a shape's triangle. Shapes are drawn with shaded corners in place of a texture.
struct ShapeCorner {
    Vec2 point{0};  ///< The shape is 1 across.
    float alpha = 1;
    float light = 0;  ///< Towards white above 0, towards black below.
};

/// Three corners for each triangle.
std::span<const ShapeCorner> TrianglesOf(ParticleShape shape);

}  // namespace engine
