#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace game {

/// Pulses its object without end, on unscaled time.
class CycleScaleUpObject final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void StartCycleScaleUpAndDown();
    void ClearScaleUpAndDown();

private:
    float _timeScaleUp = 1;  ///< One pulse takes half of it.
    engine::Vec3 _fromScaleUp{1};
    engine::Vec3 _toScaleUp{1};
    engine::Curve _animationCurve;
};

}  // namespace game
