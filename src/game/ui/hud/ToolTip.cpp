/*
 * Shows a message, lifts it along a curve and ends it after its life time. `Show` sets text and
 * position, then starts the tween in `Rise` and the timer in `_end`. It can be called again while
 * the tip is still up, as both are cancelled before they start anew.
 */
#include "game/ui/hud/ToolTip.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

void ToolTip::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Optional("_text", _text);
    fields.Optional("_distance", _distance);
    fields.Optional("_lifeTime", _lifeTime);
    fields.Optional("_moveCurve", _moveCurve);
    fields.Optional("_canReuse", _canReuse);
}

void ToolTip::Show(const std::string& text, engine::Vec3 startPosition) {
    _startPosition = startPosition;
    if (_text) {
        _text->SetText(text);
        _text->Owner().SetActive(!text.empty());
    }
    ActivateView::Show();
    GetTransform().SetPosition(startPosition);
    Rise();

    // Without the stop, a tip with a life time of 1 that is shown again after 0.6 would end at 1.0
    // instead of 1.6.
    _end.Stop();
    _end = CallAfter(_lifeTime, [this] { _canReuse ? Hide() : Owner().Destroy(); });
}

void ToolTip::Rise() {
    // The height is measured from the stored start, so steps do not add up errors.
    const auto moveUp = [this](float distance) { GetTransform().SetPosition(_startPosition + engine::Up * distance); };
    engine::CancelTweens(Owner());
    // The distance follows the canvas scale: 220 at a scale of 0.5 rises by 110. The unscaled
    // clock keeps the tip moving while game time is slowed or stopped.
    engine::TweenValue(Owner(), 0, _distance * engine::Canvas::ScreenScale(), _lifeTime, moveUp,
                       {.curve = _moveCurve, .clock = engine::Clock::Unscaled});
}

}  // namespace game
