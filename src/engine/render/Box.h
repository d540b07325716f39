/*
 * Grows a box point by point and converts it to a ball with `ToBounds`. An empty box measures zero
 * there, so its untouched limits never reach the arithmetic.
 */
#pragma once

#include <limits>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The smallest box along the axes that holds the points given to it.
struct Box {
    static Box Around(std::span<const Vec3> points) {
        Box box;
        for (const Vec3& point : points) box.Add(point);
        return box;
    }

    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : high - low; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (low + high) / 2.0f; }
    Bounds ToBounds() const { return {Center(), glm::length(Size()) / 2}; }

    // The corners start inside out: the first point added replaces both, and low above high marks
    // a box without points.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
