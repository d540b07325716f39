/*
 * Measures a volume that is a rotated box core widened by a radius.
 */
#include "engine/physics/Volume.h"

namespace engine {

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 onCore = glm::clamp(local, -halfCore, halfCore);
    const float distance = glm::distance(local, onCore);
    // This also keeps a distance of 0 from reaching the division.
    if (distance <= radius) return point;
    return center + rotation * glm::mix(onCore, local, radius / distance);
}

Vec3 Volume::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Sums how far each turned half axis extends along the world axes.
    return glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
}

}  // namespace engine
