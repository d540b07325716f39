/*
 * Runs one floating number from its text to its own destruction. `SetContent` stores the start and
 * end points in the world, sets the text and starts `Move` as a sequence. `Move` then projects the
 * current point to the screen on each frame, fades the canvas group and finally destroys the
 * owner.
 */
#include "game/ui/floating/DamageItemUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/Helper.h"
#include "game/ui/views/ScaleUpObject.h"
#include "game/ui/views/ScreenPoint.h"

namespace game {

void DamageItemUI::Describe(engine::Fields& fields) {
    fields.Required("_text", _text);
    fields.Optional("_lifeTime", _lifeTime);
    fields.Optional("_scaleUpObject", _scaleUpObject);
    fields.Optional("_moveXCurve", _moveXCurve);
    fields.Optional("_moveYCurve", _moveYCurve);
    fields.Optional("_deltaPosition", _deltaPosition);
    fields.Optional("_startChangeAlphaTime", _startChangeAlphaTime);
    fields.Required("_canvasGroup", _canvasGroup);
}

// The sign comes from `isDamage` alone, so the amount is meant as a magnitude: 12.7 becomes "-12"
// for damage and "+12" for a heal.
void DamageItemUI::SetContent(engine::Vec3 worldPosition, float amount, bool isDamage) {
    SetContent(worldPosition, (isDamage ? "-" : "+") + std::to_string(ConvertUtil::Saturate<int>(amount)), isDamage);
}

void DamageItemUI::SetContent(engine::Vec3 worldPosition, std::string text, bool /*isDamage*/) {
    _startWorldPosition = worldPosition;
    _endWorldPosition = worldPosition + _deltaPosition;
    _text->SetText(std::move(text));
    if (_scaleUpObject) _scaleUpObject->ScaleUp();
    StartSequence(Move());
}

void DamageItemUI::Clear() {
    engine::CancelTweens(Owner());
}

// The first step waits for a frame, so whoever places the item has to put it at its start point.
// The body runs at least once, even with a `_lifeTime` of 0.
engine::Sequence DamageItemUI::Move() {
    float elapsed = 0;
    do {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();

        const float share = Helper::GetLerpDelta(elapsed, 0, _lifeTime);
        // Each axis is mixed by its own curve, and the 0 keeps z at its start. With a start x of
        // 2, a delta of 1 and a curve value of 0.5, x is 2.5.
        const engine::Vec3 way{_moveXCurve.Evaluate(share), _moveYCurve.Evaluate(share), 0};
        // The projection is repeated every frame, so the number keeps to its place in the world
        // when the camera moves.
        GetTransform().SetPosition(ScreenPointOf(glm::mix(_startWorldPosition, _endWorldPosition, way)));
        if (elapsed >= _startChangeAlphaTime) {
            _canvasGroup->SetAlpha(1 - Helper::GetLerpDelta(elapsed, _startChangeAlphaTime, _lifeTime));
        }
    } while (elapsed < _lifeTime);
    Owner().Destroy();
}

}  // namespace game
