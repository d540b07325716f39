#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// Where an object is. Whatever is not called local is in the world, or in pixels for an element of the screen.
class Transform final : public Tracked {
public:
    explicit Transform(Object& owner) : _owner(owner) {}

    Object& Owner() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// The product of the scales up the tree; only approximate under a parent that is both turned and stretched.
    Vec3 Scale() const;

    Vec3 Forward() const { return Rotation() * engine::Forward; }
    Vec3 Up() const { return Rotation() * engine::Up; }
    Vec3 Right() const { return Rotation() * engine::Right; }

    Vec3 ToWorld(Vec3 localPoint) const;

    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// From local space to the world.
    const Mat4& Matrix() const {
        if (_isStale) Refresh();
        return _matrix;
    }

    /// Changes whenever this transform or one above it may have moved, so that a cache can tell it is still good.
    std::uint32_t Revision() const {
        if (_isStale) Refresh();
        return _revision;
    }

private:
    friend class Object;

    const Transform* Parent() const;
    void MarkStale();
    void Refresh() const;

    Object& _owner;
    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};

    mutable Mat4 _matrix{1};
    mutable Quat _rotation = NoRotation;
    mutable Vec3 _scale{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _isStale = true;  ///< Whenever it is set, it is also set on everything below.
};

}  // namespace engine
