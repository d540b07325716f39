#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape that blocks bodies and rays or, as a trigger, notices other colliders. It follows its transform, scale
/// included, and belongs to the nearest `Body` on its object or above.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    bool IsEnabled() const { return _isEnabled; }

    /// Disabling ends all its overlaps at once.
    void SetEnabled(bool isEnabled);

    bool IsTrigger() const { return _isTrigger; }

    /// Whether the navigation mesh may take it for ground or for an obstacle.
    bool IsBaked() const { return _isBaked; }
    const std::string& Layer() const { return _layer; }

    /// The space it takes up in the world now, enabled or not.
    virtual Volume WorldVolume() const = 0;

    /// The point of the shape that is nearest to `point`, which is `point` itself inside the shape.
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

protected:
    /// A volume of no size at the collider's centre.
    Volume Centered() const;

private:
    friend class Simulation;

    int ExecutionOrder() const final { return EngineOrder; }
    void OnSwitchedOn() final;
    void OnSwitchedOff() final;

    Vec3 _center{0};
    std::string _layer = "Default";
    bool _isTrigger = false;
    bool _isEnabled = true;
    bool _isBaked = true;
    bool _isOn = false;
    std::uint32_t _id = 0;  ///< Its number in the simulation while it is enabled and switched on, otherwise 0.
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

private:
    Vec3 _size{1};
};

/// A ball, which grows with the largest scale of its object.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    /// As authored, before scaling.
    float Radius() const { return _radius; }

private:
    float _radius = 0.5f;
};

/// A capsule along its object's y axis. Its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    /// As authored, before scaling.
    float Radius() const { return _radius; }

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace engine
