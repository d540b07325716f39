/*
 * Adds a visible countdown to the mine. Until it is armed the text shows the whole life time; from
 * then on each frame updates the text and the ripple and lets TryUse check whether the wait is
 * over.
 */
#include "game/match/events/TimedMine.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void TimedMine::Describe(engine::Fields& fields) {
    Mine::Describe(fields);
    fields.Optional("_lifeTime", _lifeTime);
    fields.Optional("_rippleLeftTime", _rippleLeftTime);
    fields.Optional("_leftTimeText", _leftTimeText);
    fields.Optional("_scaleUpLeftTimeText", _scaleUpLeftTimeText);
    fields.Optional("_animator", _animator);
    fields.Optional("_rippleBoolAnimationParametrName", _rippleBoolAnimationParametrName);
}

void TimedMine::OnInit() {
    ShowLeftTime(_lifeTime);
    SetRipple(false);
}

void TimedMine::OnFrame(float deltaTime) {
    // The base call runs the arming delay and may arm the mine, in which case the countdown
    // already takes this frame's time.
    Mine::OnFrame(deltaTime);
    if (!IsActivated()) return;

    _lifeTimeLogic.TryUpdateWait(deltaTime);
    // With 7.2 of 10 seconds waited, 2.8 are left: the default ripple limit of 3 is reached, and
    // the text shows 3.
    const float leftTime = _lifeTimeLogic.MaxWaitTime() - _lifeTimeLogic.CurrentWaitTime();
    SetRipple(leftTime <= _rippleLeftTime);
    ShowLeftTime(leftTime);
    TryUse(false);
}

void TimedMine::ShowLeftTime(float leftTime) {
    const int displayTime = ConvertUtil::Saturate<int>(std::ceil(leftTime));
    // Text and scaling change once per whole number, not on every frame.
    if (displayTime == _displayTime) return;
    _displayTime = displayTime;
    if (_leftTimeText) _leftTimeText->SetText(std::to_string(displayTime));
    if (_scaleUpLeftTimeText) _scaleUpLeftTimeText->ScaleUpAndDown();
}

void TimedMine::SetRipple(bool isOn) const {
    if (_animator) _animator->SetBool(_rippleBoolAnimationParametrName, isOn);
}

}  // namespace game
