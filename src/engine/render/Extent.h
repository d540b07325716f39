#pragma once

#include <limits>
#include <span>

#include "engine/core/Math.h"

namespace engine {

/// A ball that holds something whole.
struct Bounds {
    /// The same thing's ball after it was moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        const float stretch = glm::max(SqrLength(matrix[0]), glm::max(SqrLength(matrix[1]), SqrLength(matrix[2])));
        return {Vec3(matrix * glm::vec4(center, 1)), radius * glm::sqrt(stretch)};
    }

    Vec3 center{0};
    float radius = 0;
};

/// The smallest box along the axes that holds the points given to it.
struct Extent {
    static Extent Around(std::span<const Vec3> points) {
        Extent extent;
        for (const Vec3& point : points) extent.Add(point);
        return extent;
    }

    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : high - low; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (low + high) / 2.0f; }
    Bounds ToBounds() const { return {Center(), glm::length(Size()) / 2}; }

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
