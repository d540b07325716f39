#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A piece of world space: all points within `radius` of a core. A box has no radius; the core of a sphere is a point
/// and that of a capsule a line along its own y axis.
struct Volume {
    bool IsRound() const { return radius > 0; }
    Vec3 ClosestPoint(Vec3 point) const;

    /// Half the size of the box along the world's axes that holds it.
    Vec3 Reach() const;

    Vec3 center{0};
    Quat rotation = NoRotation;
    Vec3 halfCore{0};
    float radius = 0;
};

}  // namespace engine
