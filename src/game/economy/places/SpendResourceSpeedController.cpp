/*
 * Keeps one clock and reads both the size of a payment and the delay between payments off curves
 * at that time. Reading either value starts the clock, frames advance it, and `Clear` stops it and
 * puts it back to 0.
 */
#include "game/economy/places/SpendResourceSpeedController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

namespace game {

void SpendResourceSpeedController::Describe(engine::Fields& fields) {
    fields.Optional("_resourceFactorFromMaxValue", _resourceFactorFromMaxValue);
    fields.Required("ResourceCountCurve", ResourceCountCurve);
    fields.Required("DelaySpendResourcesCurve", DelaySpendResourcesCurve);
    fields.Optional("_resourceCountMultiplier", _resourceCountMultiplier);
}

void SpendResourceSpeedController::StartChangeSpeed() {
    _currentResourceCountTime = 0;
    _isStart = true;
}

void SpendResourceSpeedController::Clear() {
    _currentResourceCountTime = 0;
    _isStart = false;
}

float SpendResourceSpeedController::CurrentDelaySpendResources() {
    return Sample(DelaySpendResourcesCurve);
}

// For a price of 1000 and a factor of 0.0015 the base is 1.5; where the curve gives 3 and the
// multiplier is 1, that makes 4.5, cut to 4. A price of 200 gives 0.3, which is raised to a base
// of 1 before the curve applies.
double SpendResourceSpeedController::GetCurrentResourceCountFromMaxValue(double maxValue) {
    const double base = std::max(1.0, _resourceFactorFromMaxValue * maxValue);
    const float factor = Sample(ResourceCountCurve) * static_cast<float>(_resourceCountMultiplier);
    return std::max(1.0, std::trunc(base * factor));
}

void SpendResourceSpeedController::OnFrame(float deltaTime) {
    if (_isStart) _currentResourceCountTime += deltaTime;
}

float SpendResourceSpeedController::Sample(const engine::Curve& curve) {
    if (!_isStart) StartChangeSpeed();
    // A curve whose last key is at 0 gives its end value, also for the not-a-number of 0 / 0.
    return curve.Evaluate(_currentResourceCountTime / curve.EndTime());
}

}  // namespace game
