#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

/// Slides its object to one of two points.
class TwoPointsMover : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    /// Takes over from the move that is under way.
    void MoveTo(const engine::Transform& point, float seconds);

    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    float _moveTime = 1;  ///< For the whole way.
    engine::Curve _moveCurve;
    engine::TaskHandle _tween;
};

/// A door that opens and closes on request, at the same speed from wherever it is.
class TwoPointsMovement final : public TwoPointsMover {
public:
    void Init(float moveTime, const engine::Curve& moveCurve);
    void ToEnd() { MoveTo(*_endPoint, GetTime(*_endPoint)); }
    void ToStart() { MoveTo(*_startPoint, GetTime(*_startPoint)); }

private:
    float GetTime(const engine::Transform& target) const;
};

/// Scenery that swings back and forth by itself, at first towards the end point.
class AutoTwoPointsMovement final : public TwoPointsMover {
private:
    void OnCreate() override { Turn(); }
    void OnSwitchedOn() override { Turn(); }
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override { _tween.Stop(); }

    void Turn();

    WaitTimeLogic _waitTimeLogic;
    bool _isStart = false;
};

}  // namespace game
