/*
 * Runs an endless scale tween on its object until it is cleared, which puts the starting scale
 * back.
 */
#include "game/ui/views/CycleScaleUpObject.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

void CycleScaleUpObject::Describe(engine::Fields& fields) {
    fields.Optional("_timeScaleUp", _timeScaleUp);
    fields.Optional("_fromScaleUp", _fromScaleUp);
    fields.Optional("_toScaleUp", _toScaleUp);
    fields.Optional("_animationCurve", _animationCurve);
}

void CycleScaleUpObject::StartCycleScaleUpAndDown() {
    // Without this, a second start would leave two endless tweens on one object.
    engine::CancelTweens(Owner());
    engine::TweenScale(GetTransform(), _toScaleUp, _timeScaleUp / 2,
                       {.curve = _animationCurve, .clock = engine::Clock::Unscaled, .loop = engine::Loop::Restart});
}

void CycleScaleUpObject::ClearScaleUpAndDown() {
    // Cancelled first, or the loop would overwrite the scale set next.
    engine::CancelTweens(Owner());
    GetTransform().SetLocalScale(_fromScaleUp);
}

}  // namespace game
