#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

/// Something with a place in the world.
class IGetPosition {
public:
    virtual engine::Vec3 GetPosition() const = 0;

protected:
    ~IGetPosition() = default;
};

/// Something that can be aimed at.
class IGetAttackPosition {
public:
    /// The point of its collider that is closest to an attacker at `from`.
    virtual engine::Vec3 GetAttackPosition(engine::Vec3 from) const = 0;

protected:
    ~IGetAttackPosition() = default;
};

/// Something that can be put elsewhere at once.
class ISetPosition {
public:
    virtual void SetPosition(engine::Vec3 position) = 0;

protected:
    ~ISetPosition() = default;
};

/// A mover or a resource node, as those see it who read, aim at or teleport it. A component that implements it
/// overrides `GetTransform` with the component's own.
class IPositionHolder : public IGetPosition, public IGetAttackPosition, public ISetPosition {
public:
    virtual engine::Vec3 GetForward() const = 0;
    virtual engine::Transform& GetTransform() const = 0;

protected:
    ~IPositionHolder() = default;
};

}  // namespace game
