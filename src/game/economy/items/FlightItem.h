#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The model of an item that flies through the world in an arc and is gone when it lands.
class FlightItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Follows `endPoint` while that moves.
    void MoveInParabola(engine::Vec3 startPoint, engine::Transform& endPoint, float height, float timeFlight);

private:
    void OnStart() override;
    void OnFrame(float deltaTime) override;

    float delayToDestroy = 10;
    bool _isMoveInParabola = false;
    engine::Vec3 _startPoint{};
    engine::Ref<engine::Transform> _endPoint;
    float _height = 0;
    float _timeFlight = 0;
    float _currentTime = 0;
};

}  // namespace game
