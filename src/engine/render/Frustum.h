/*
 * Tests balls against the six planes of a view. The test is cautious: a ball outside near a corner
 * may still pass, but one that reaches into the view is not dropped.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/Extent.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    /// One that leaves nothing out.
    Frustum() = default;

    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        // A point is in view while its clip x, y and z lie between -w and w; each sum or
        // difference of rows is one of those limits.
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
        // Unit normals make the dot product a distance, comparable with a radius.
        for (glm::vec4& plane : _planes) plane /= glm::length(Vec3(plane));
    }

    bool Touches(const Bounds& bounds) const {
        const glm::vec4 center(bounds.center, 1);
        return std::ranges::all_of(_planes,
                                   [&](const glm::vec4& plane) { return glm::dot(plane, center) >= -bounds.radius; });
    }

private:
    // All zero by default, which gives a distance of 0 and lets any ball pass whose radius is not
    // negative.
    std::array<glm::vec4, 6> _planes{};  ///< Facing inwards.
};

}  // namespace engine
