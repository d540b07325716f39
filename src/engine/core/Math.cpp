/*
 * Vector, angle and rotation helpers that give defined results for degenerate input such as zero
 * vectors.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 first, Vec3 second) {
    const float lengths = std::sqrt(SqrLength(first) * SqrLength(second));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxDistance` is negative: the step then leads away from the
    // target, and equal points would divide by zero.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

float DeltaAngle(float from, float to) {
    // The remainder is taken from the nearest multiple of 360: from 10 to 350 is 340, which
    // becomes -20. Half turns can come out with either sign, so -180 is folded into 180.
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

// Solves the damped spring exactly over the step instead of integrating it, so large time steps
// stay stable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = velocity + stiffness * offset;
    const float decay = std::exp(-stiffness * deltaTime);
    const float newOffset = (offset + drift * deltaTime) * decay;
    // A change of sign means the step crossed the target, so it stops there.
    if (newOffset * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift * deltaTime) * decay;
    return target + newOffset;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, Right) * glm::angleAxis(angles.z, Forward);
}

// Pitch and yaw come from where +z ends up. Roll compares the heights of the turned right and up
// axes; both are scaled by the cosine of the pitch, which cancels in `atan2`.
Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * Forward;
    const Vec3 right = rotation * Right;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis; the yaw gets all of it.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, (rotation * Up).y)));
}

Quat LookRotation(Vec3 direction) {
    // For the zero vector both `atan2` calls give 0, hence no rotation.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
