/*
 * Scales an object between two sizes, by tween or at once, and can switch a list of objects along
 * with it. The public calls cancel running tweens before they start, so two of them do not fight
 * over the scale. TweenTo and JumpTo do the actual scaling.
 */
#include "game/ui/views/ScaleUpObject.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/framework/core/EffectController.h"

namespace game {

void ScaleUpObject::Describe(engine::Fields& fields) {
    fields.Optional("_timeScaleUp", _timeScaleUp);
    fields.Optional("_fromScaleUp", _fromScaleUp);
    fields.Optional("_toScaleUp", _toScaleUp);
    fields.Optional("_animationCurve", _animationCurve);
    fields.Optional("_isHide", _isHide);
    fields.Optional("_hideObjects", _hideObjects);
    fields.Optional("_scaleUpEffectData", _scaleUpEffectData);
}

void ScaleUpObject::ScaleUp() {
    engine::CancelTweens(Owner());
    SetObjectsShown(true);
    TweenTo(_toScaleUp, _animationCurve, [this] {
        if (_scaleUpEffectData.Validate(false)) EffectController::Instance().Spawn(_scaleUpEffectData);
    });
}

void ScaleUpObject::ScaleDown() {
    engine::CancelTweens(Owner());
    // The objects stay on during the way down and go off when it completes, whereas ScaleUp
    // switches them on before its tween.
    TweenTo(_fromScaleUp, _animationCurve, [this] { SetObjectsShown(false); });
}

void ScaleUpObject::ForceScaleUp() {
    JumpTo(_toScaleUp);
    SetObjectsShown(true);
}

void ScaleUpObject::ForceScaleDown() {
    JumpTo(_fromScaleUp);
    SetObjectsShown(false);
}

void ScaleUpObject::ScaleUpAndDown() {
    ClearScaleUpAndDown();
    // The way down is started by the end of the way up: linear up, then back along
    // _animationCurve.
    TweenTo(_toScaleUp, engine::Ease::Linear, [this] { TweenTo(_fromScaleUp, _animationCurve, nullptr); });
}

void ScaleUpObject::ClearScaleUpAndDown() {
    JumpTo(_fromScaleUp);
}

void ScaleUpObject::TweenTo(engine::Vec3 scale, const engine::Curve& curve, std::function<void()> onComplete) {
    // One way takes half the time, so the default 1 gives 0.5 up and 0.5 down.
    engine::TweenScale(GetTransform(), scale, _timeScaleUp / 2,
                       {.curve = curve, .clock = engine::Clock::Unscaled, .onComplete = std::move(onComplete)});
}

void ScaleUpObject::JumpTo(engine::Vec3 scale) {
    engine::CancelTweens(Owner());
    GetTransform().SetLocalScale(scale);
}

void ScaleUpObject::SetObjectsShown(bool isShown) {
    if (!_isHide) return;
    for (const auto& object : _hideObjects) object->SetActive(isShown);
}

}  // namespace game
