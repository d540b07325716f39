/*
 * Replaces the jump to a new fill with a glide: UpdateFillImage only stores the target, and
 * OnFrame closes the gap.
 */
#include "game/ui/bars/AnimatedProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void AnimatedProgressBar::Describe(engine::Fields& fields) {
    ProgressBarUI::Describe(fields);
    fields.Optional("_speed", _speed);
}

void AnimatedProgressBar::UpdateFillImage(float value) {
    _newValue = value;
    _canUpdate = value != FillImage->FillAmount();
}

void AnimatedProgressBar::OnFrame(float deltaTime) {
    if (!_canUpdate) return;
    // At speed 0.1, a frame of 0.5 seconds covers 5% of the gap. The clamp stops a long frame from
    // overshooting.
    FillImage->SetFillAmount(glm::mix(FillImage->FillAmount(), _newValue, engine::Clamp01(deltaTime * _speed)));
    _canUpdate = _newValue != FillImage->FillAmount();
}

}  // namespace game
