#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"

namespace game {

/// Pops its object between two scales. It runs on unscaled time, and every call cancels the one before.
class ScaleUpObject final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ScaleUp();
    void ScaleDown();
    void ForceScaleUp();
    void ForceScaleDown();

    /// One beat from the small scale and back, which touches neither the hidden objects nor the effect.
    void ScaleUpAndDown();
    void ClearScaleUpAndDown();

private:
    void TweenTo(engine::Vec3 scale, const engine::Curve& curve, std::function<void()> onComplete);
    void JumpTo(engine::Vec3 scale);
    void SetObjectsShown(bool isShown);

    float _timeScaleUp = 1;  ///< Seconds for the way up and down together.
    engine::Vec3 _fromScaleUp{1};
    engine::Vec3 _toScaleUp{1.5f};
    engine::Curve _animationCurve;
    bool _isHide = false;  ///< Whether `_hideObjects` are switched off while scaled down.
    std::vector<engine::Ref<engine::Object>> _hideObjects;
    CustomEffectData _scaleUpEffectData;
};

}  // namespace game
