/*
 * Passes requests from game code on to the current simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const LayerMask& mask) {
    const Vec3 ray = Normalized(direction) * maxDistance;
    if (SqrLength(ray) == 0) return std::nullopt;

    CollisionWorld& colliders = Simulation::Current().Colliders();
    // Transforms may have moved since the last step, and the ray should meet colliders where they
    // are now.
    colliders.FollowTransforms();
    return colliders.Raycast(origin, origin + ray, mask);
}

void Physics::DrawSmoothly(Transform& transform) {
    Simulation::Current().Smoother().Add(transform);
}

}  // namespace engine
