#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees; a positive yaw turns +z towards +x and a
/// positive pitch turns +z downwards.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// The direction of a vector; zero when it is too short (1e-5 or less) to have one.
Vec3 Normalized(Vec3 vector);

/// The unsigned angle between two vectors; 0 when either is next to zero.
float AngleBetween(Vec3 first, Vec3 second);

/// One step of at most `maxDistance` that never passes the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// One step of a critically damped approach; `velocity` carries the state between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

Quat AngleAxis(float degrees, Vec3 axis);

/// Euler angles are (pitch, yaw, roll), applied as roll, then pitch, then yaw.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The rotation that turns +z along `direction` without rolling; no rotation for the zero vector.
Quat LookRotation(Vec3 direction);

/// The shorter way round, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
