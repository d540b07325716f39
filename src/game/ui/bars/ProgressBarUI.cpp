#include "game/ui/bars/ProgressBarUI.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void ProgressBarUI::Describe(engine::Fields& fields) {
    fields.Required("FillImage", FillImage);
}

void ProgressBarUI::SetValue(float current, float max) {
    const float share = max != 0 ? current / max : 0;
    UpdateFillImage(share > 0 ? engine::Clamp01(share) : 0);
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
