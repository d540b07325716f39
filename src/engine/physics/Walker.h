#pragma once

#include "engine/physics/CollisionWorld.h"

namespace engine {

/// One physics step of a body that walks. It is moved and then pushed out of what it ran into, so nothing can give it
/// speed, and the scenery has the last word, so no crowd can press it through a wall.
class Walker {
public:
    Walker(const CollisionWorld& world, ColliderId shape) : _world(world), _shape(shape) {}

    void Walk(Vec3 move, bool wasGrounded);

    Vec3 Moved() const { return _moved; }
    bool IsGrounded() const { return _isGrounded; }

private:
    Vec3 ShoveOfCrowd(Vec3 move) const;
    void Slide(Vec3 move);
    void LeaveScenery();

    const CollisionWorld& _world;
    ColliderId _shape;
    Vec3 _moved{0};
    bool _isGrounded = false;
};

}  // namespace engine
