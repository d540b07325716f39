#include "engine/physics/Walker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float SteepestGround = 0.65f;  // The y of its normal: about 50 degrees.
constexpr float SteepestDescent = 1.2f;  // The same slope, as drop over distance.
constexpr float FastestShove = 1.5f;     // Metres a second.
constexpr float LongestSlide = 0.15f;    // Well below a walker's radius, so that it never gets past a thin wall.
constexpr float MostSlides = 64;
constexpr int MostContacts = 4;
constexpr float Tolerance = 1e-4f;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void Walker::Walk(Vec3 move, bool wasGrounded) {
    Slide(move + ShoveOfCrowd(move));
    if (_isGrounded || !wasGrounded || move.y > 0) return;

    // Going downhill it would hop from step to step, so it feels for the ground below.
    const Vec3 inTheAir = _moved;
    Slide(-Up * glm::length(Level(_moved)) * SteepestDescent);
    if (!_isGrounded) _moved = inTheAir;
}

/// Enough to stop it walking into somebody, but only a gentle push when somebody walks into it.
Vec3 Walker::ShoveOfCrowd(Vec3 move) const {
    const auto contact = _world.DeepestContact(_shape, move, CollisionWorld::Obstacle::Crowd);
    if (!contact) return Vec3(0);

    const Vec3 away = Normalized(Level(contact->normal));
    const float walkedIn = std::max(-glm::dot(move, away), 0.0f);
    return away * std::min(contact->depth, walkedIn + FastestShove * Time::PhysicsStep);
}

void Walker::Slide(Vec3 move) {
    const float slides = std::clamp(std::ceil(glm::length(move) / LongestSlide), 1.0f, MostSlides);
    for (float done = 0; done < slides; ++done) {
        _moved += move / slides;
        LeaveScenery();
    }
}

void Walker::LeaveScenery() {
    for (int count = 0; count < MostContacts; ++count) {
        const auto contact = _world.DeepestContact(_shape, _moved, CollisionWorld::Obstacle::Scenery);
        if (!contact || contact->depth < Tolerance) return;

        // Ground pushes straight up, so that it does not creep down a ramp, and a steep face straight aside, so that it
        // cannot be climbed.
        const bool isLevel = std::abs(contact->normal.y) >= SteepestGround;
        const Vec3 way = isLevel ? contact->normal * Up : Level(contact->normal);
        _moved += way * contact->depth / SqrLength(way);
        _isGrounded = _isGrounded || contact->normal.y >= SteepestGround;
    }
}

}  // namespace engine
