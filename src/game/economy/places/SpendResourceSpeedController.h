#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace game {

/// Makes the payments at a building place larger and quicker the longer the hero stays. All places share one.
class SpendResourceSpeedController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void StartChangeSpeed();
    void EndChangeSpeed() { Clear(); }
    void Clear();
    bool IsStart() const { return _isStart; }

    // Asking for either of these starts the curves, if they are not running.

    /// Seconds between two payments.
    float CurrentDelaySpendResources();

    /// The size of one payment towards a price of `maxValue`; at least 1.
    double GetCurrentResourceCountFromMaxValue(double maxValue);

    void SetResourceCountMultiplier(int multiplier) { _resourceCountMultiplier = multiplier; }

    // Each is sampled at the time since entering, divided by the time of its last key.
    engine::Curve ResourceCountCurve;
    engine::Curve DelaySpendResourcesCurve;

private:
    void OnFrame(float deltaTime) override;
    float Sample(const engine::Curve& curve);

    float _resourceFactorFromMaxValue = 0.0015f;
    int _resourceCountMultiplier = 1;
    float _currentResourceCountTime = 0;  ///< Seconds since entering; the delay curve runs on it too.
    bool _isStart = false;
};

}  // namespace game
