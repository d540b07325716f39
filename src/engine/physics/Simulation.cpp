/*
 * Runs physics in fixed steps and shows frames between them. In a step the game's hooks run first,
 * then bodies are moved by flight, walk or plain displacement, and last the overlaps are found
 * from the new places. Colliders and bodies sign in and out through `SetPresent` and `SetMoving`.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Walker.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// Seconds. Frames that add up to whole steps must not get one more through rounding.
constexpr double TimeTolerance = 1e-5;

/// A body that is found less than this from where it was left has only been through a change of coordinates.
constexpr float WarpTolerance = 1e-3f;

}  // namespace

// With a step of 0.02, being 0.005 ahead and a frame of 0.016 leave -0.011. One step brings that
// to 0.009, so the frame is shown with a lag of 0.45. `Restore` comes first because steps must
// start from real positions, not from shown ones.
void Simulation::Advance(float deltaTime) {
    _smoother.Restore();
    for (_timeAhead -= deltaTime; _timeAhead < -TimeTolerance; _timeAhead += Time::PhysicsStep) Step();
    _smoother.Show(Clamp01(static_cast<float>(_timeAhead) / Time::PhysicsStep));
}

void Simulation::SetPresent(Collider& collider, bool isPresent) {
    if (isPresent == (collider._id != 0)) return;
    if (isPresent) {
        collider._id = _colliders.Add(collider);
        return;
    }
    // The id is cleared before the ends are told, so a component that hears of one already finds
    // the collider absent.
    const ColliderId id = std::exchange(collider._id, 0);
    _colliders.Remove(id);
    _overlaps.EndAllOf(id);
}

void Simulation::SetMoving(Body& body, bool isMoving) {
    // Erasing first keeps a body from being listed twice.
    std::erase(_moving, &body);
    if (!isMoving) return;
    _moving.push_back(&body);
    _smoother.Add(body.GetTransform());
}

void Simulation::Step() {
    _smoother.BeginStep();
    World::Current().RunPhysicsStepHooks();
    MoveBodies();
    _smoother.EndStep();

    // Bodies have moved since the shapes were last brought up to date, and overlaps must reflect
    // where they are now.
    _colliders.FollowTransforms();
    _overlaps.Update(_colliders.FindOverlaps());
}

void Simulation::MoveBodies() {
    const float gravity = PhysicsSettings::Current().Gravity();
    // The step hooks may have moved transforms.
    _colliders.FollowTransforms();

    std::vector<Body*> flying;
    std::vector<CollisionWorld::Flight> flights;
    for (Body* body : _moving) {
        Accelerate(*body, gravity);
        const ColliderId shape = body->_shape ? body->_shape->_id : 0;
        if (shape == 0) {
            Displace(*body, body->_velocity * Time::PhysicsStep);
        } else if (body->_isWalker) {
            Walk(*body, shape);
        } else {
            flying.push_back(body);
            flights.push_back({shape, body->_mass, body->_friction, body->_bounce, body->_velocity});
        }
    }

    // Called even without flights, so that shapes that have stopped flying are put to rest.
    // `flights` and `flying` share their indices.
    _colliders.Fly(flights, Time::PhysicsStep);
    for (std::size_t index = 0; index < flying.size(); ++index) {
        flying[index]->_velocity = flights[index].velocity;
        Displace(*flying[index], flights[index].moved);
    }
}

void Simulation::Accelerate(Body& body, float gravity) {
    // Something else has moved the body since its last step, so its old speed, footing and
    // smoothing no longer apply.
    if (body._leftAt && glm::distance(*body._leftAt, body.Position()) > WarpTolerance) {
        body._velocity = Vec3(0);
        body._isGrounded = false;
        _smoother.Snap(body.GetTransform());
    }
    // An impulse of 10 on a mass of 2 adds a speed of 5, once, as the exchange uses it up.
    body._velocity += std::exchange(body._impulse, Vec3(0)) / body._mass - Up * gravity * Time::PhysicsStep;
}

void Simulation::Walk(Body& body, ColliderId shape) {
    Walker walker(_colliders, shape);
    // Taking `_move` here leaves nothing for `Displace` to add a second time.
    walker.Walk(std::exchange(body._move, Vec3(0)) + body._velocity * Time::PhysicsStep, body._isGrounded);
    body._isGrounded = walker.IsGrounded();
    // Otherwise gravity would build up while the body stands.
    if (body._isGrounded) body._velocity = Vec3(0);
    Displace(body, walker.Moved());
}

/// A move that was asked for and that no walk has used is made as it stands.
void Simulation::Displace(Body& body, Vec3 offset) {
    body.GetTransform().SetPosition(body.Position() + offset + std::exchange(body._move, Vec3(0)));
    body._leftAt = body.Position();
}

}  // namespace engine
