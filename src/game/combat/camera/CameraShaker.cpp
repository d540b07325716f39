/*
 * Swings the camera about its resting rotation with a fading sine; Init must come before the first
 * Shake, as it stores that rotation.
 */
#include "game/combat/camera/CameraShaker.h"

#include <cmath>
#include <numbers>

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

void CameraShaker::Describe(engine::Fields& fields) {
    fields.Optional("_shakeAmount", _shakeAmount);
    fields.Optional("_shakePeriodTime", _shakePeriodTime);
    fields.Optional("_dropOffTime", _dropOffTime);
    fields.Optional("_axis", _axis);
}

void CameraShaker::Init() {
    _defaultLocalRotation = GetTransform().LocalRotation();
}

void CameraShaker::Shake() {
    engine::CancelTweens(Owner());
    GetTransform().SetLocalRotation(_defaultLocalRotation);
    // Swing divides by the period, so at zero there is no shake.
    if (_shakePeriodTime > 0) engine::TweenValue(Owner(), 0, 1, _dropOffTime, [this](float part) { Swing(part); });
}

void CameraShaker::Swing(float progress) {
    // OutQuad makes the strength fall as (1 - progress) squared: a quarter is left halfway and
    // nothing at the end, so the camera stops exactly at rest even in mid-period.
    const float strength = _shakeAmount * (1 - engine::Curve(engine::Ease::OutQuad).Evaluate(progress));
    const float periods = progress * _dropOffTime / _shakePeriodTime;
    const float angle = strength * std::sin(2 * std::numbers::pi_v<float> * periods);
    GetTransform().SetLocalRotation(_defaultLocalRotation * engine::AngleAxis(angle, _axis));
}

}  // namespace game
