#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class Health;
class IPositionHolder;
class UnitData;

/// What a unit or a resource node offers as a target. It is always owned by a `std::shared_ptr` and may outlive its
/// scene object: its health then reads as dead and its handles as empty. Calls take it by reference or plain pointer;
/// whoever keeps it asks `shared_from_this()`.
class ITargetData : public std::enable_shared_from_this<ITargetData> {
public:
    ITargetData() = default;
    ITargetData(const ITargetData&) = delete;
    ITargetData& operator=(const ITargetData&) = delete;
    virtual ~ITargetData() = default;

    /// Throws once the scene object is gone.
    virtual IPositionHolder& PositionHolder() const = 0;
    virtual game::Health& Health() const = 0;
    virtual float Damage() const = 0;

    /// Where hits and bullets aim.
    virtual engine::Ref<engine::Transform> CenterPoint() const = 0;
    virtual void SetCenterPoint(engine::Ref<engine::Transform> point) = 0;

    /// Where buff and reflection effects go.
    virtual engine::Ref<engine::Transform> BuffPoint() const = 0;
    virtual void SetBuffPoint(engine::Ref<engine::Transform> point) = 0;

    /// Null for a resource node.
    virtual UnitData* AsUnit() { return nullptr; }
    const UnitData* AsUnit() const { return const_cast<ITargetData*>(this)->AsUnit(); }
};

}  // namespace game
