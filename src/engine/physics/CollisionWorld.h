#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Overlaps.h"
#include "engine/physics/Physics.h"

namespace engine {

/// The shapes of all colliders, kept in Bullet, and the questions that can be asked of them.
class CollisionWorld {
public:
    /// What a walker can run into: colliders without a body, or those of kinematic bodies and other walkers.
    enum class Obstacle { Scenery, Crowd };

    struct Contact {
        Vec3 normal;  ///< The way out.
        float depth;
    };

    /// One step of a body that flies freely. `Fly` updates its velocity and says how far it moved.
    struct Flight {
        ColliderId id;
        float mass;
        float friction;
        float bounce;
        Vec3 velocity;
        Vec3 moved{0};
    };

    CollisionWorld();
    ~CollisionWorld();

    ColliderId Add(Collider& collider);
    void Remove(ColliderId id);

    /// Brings the shapes to where their transforms are. All that follows sees them as of the last call.
    void FollowTransforms();

    void Fly(std::span<Flight> flights, float deltaTime);

    /// Every trigger with every collider it overlaps, in no particular order.
    std::vector<Overlap> FindOverlaps();

    /// Where a collider would be deepest in an obstacle if it were moved by `offset`.
    std::optional<Contact> DeepestContact(ColliderId id, Vec3 offset, Obstacle obstacle) const;

    std::optional<RayHit> Raycast(Vec3 from, Vec3 to, const LayerMask& mask) const;

private:
    struct Bullet;
    struct Shape;

    Shape& ShapeOf(ColliderId id) const;
    void SetMass(Shape& shape, float mass);

    std::vector<std::unique_ptr<Shape>> _shapes;  ///< In order of their ids.
    std::unique_ptr<Bullet> _bullet;              ///< Goes first, because its end still reads the shapes.
    ColliderId _lastId = 0;
};

}  // namespace engine
