#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Transform;

/// Where a ray met a collider.
struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance;
    Collider* collider;
};

/// What game code may ask of the physics as a whole.
class Physics {
public:
    /// The first solid collider of the mask's layers along the ray. Triggers stop no ray.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const LayerMask& mask);

    /// For a transform that game code moves in `OnPhysicsStep`: from now on each frame shows it between its last two
    /// steps, so that it does not judder. Bodies need not ask.
    static void DrawSmoothly(Transform& transform);
};

}  // namespace engine
