#pragma once

#include "engine/scene/Component.h"
#include "game/combat/units/IPositionHolder.h"

namespace game {

class TransformRotator;

/// The component that carries a unit about, and so its position holder.
class Mover : public engine::Component, public IPositionHolder {
public:
    engine::Transform& GetTransform() const final { return Component::GetTransform(); }
    engine::Vec3 GetPosition() const final { return GetTransform().Position(); }
    engine::Vec3 GetForward() const final { return GetTransform().Forward(); }
    engine::Vec3 GetAttackPosition(engine::Vec3 from) const final;
    void SetPosition(engine::Vec3 position) override { GetTransform().SetPosition(position); }

protected:
    engine::Ref<engine::Collider> _collider;
};

/// A mover that the computer steers by giving it a position to go to.
class AIMover : public Mover {
public:
    engine::Vec3 TargetPosition{0};

    void Describe(engine::Fields& fields) override;

    virtual void Init(engine::Ref<engine::Collider> collider) { _collider = collider; }
    virtual void MoveToTargetPosition() = 0;

    game::TransformRotator& TransformRotator() const { return *_transformRotator; }

private:
    engine::Ref<game::TransformRotator> _transformRotator;
};

}  // namespace game
