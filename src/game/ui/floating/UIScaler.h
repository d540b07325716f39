#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Scales an element by how far a point of the world is from the hero.
class UIScaler final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<engine::Transform> endPoint) { _endPoint = endPoint; }

private:
    void OnSwitchedOn() override { UpdateScale(); }
    void OnFrame(float /*deltaTime*/) override { UpdateScale(); }

    void UpdateScale();

    engine::Vec3 _minScale{0};
    engine::Vec3 _maxScale{0};
    float _minDistance = 10;  ///< Both bounds are compared with the squared distance.
    float _maxDistance = 10;
    engine::Ref<engine::Transform> _scaleTarget;
    engine::Ref<engine::Transform> _endPoint;
};

}  // namespace game
