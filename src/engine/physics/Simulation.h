#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Overlaps.h"
#include "engine/physics/StepSmoother.h"

namespace engine {

class Body;

/// The physics steps of a frame: the game's step hooks, the moving of bodies, and the overlaps that follow from it.
class Simulation final : public Service<Simulation> {
public:
    /// Steps until the physics has caught up with game time. It runs up to one step ahead, so that the frame can be
    /// shown between two known positions without being late.
    void Advance(float deltaTime);

    // For colliders and bodies, as their state changes. Saying what holds already does nothing.
    void SetPresent(Collider& collider, bool isPresent);
    void SetMoving(Body& body, bool isMoving);

    CollisionWorld& Colliders() { return _colliders; }
    StepSmoother& Smoother() { return _smoother; }

private:
    void Step();
    void MoveBodies();
    void Accelerate(Body& body, float gravity);
    void Walk(Body& body, ColliderId shape);
    static void Displace(Body& body, Vec3 offset);

    CollisionWorld _colliders;
    Overlaps _overlaps;
    StepSmoother _smoother;
    std::vector<Body*> _moving;  ///< The bodies that are switched on and not kinematic.
    double _timeAhead = 0;
};

}  // namespace engine
