#include "game/ui/bars/ProgressBarUI.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void ProgressBarUI::Describe(engine::Fields& fields) {
    fields.Required("FillImage", FillImage);
}

void ProgressBarUI::SetValue(float current, float max) {
    // 0 of 0 is no number at all, and would stay one in a bar that glides towards it; such a bar is empty.
    const float share = current / max;
    UpdateFillImage(std::isnan(share) ? 0 : engine::Clamp01(share));
    OnValueUpdated(current, max);
}

void ProgressBarUI::SetFillColor(const engine::Color& color) {
    FillImage->SetColor(color);
}

void ProgressBarUI::Show() {
    Owner().SetActive(true);
}

void ProgressBarUI::Hide() {
    Owner().SetActive(false);
    OnHide();
}

void ProgressBarUI::UpdateFillImage(float value) {
    FillImage->SetFillAmount(value);
}

}  // namespace game
