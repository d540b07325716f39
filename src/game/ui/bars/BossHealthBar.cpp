/*
 * Writes the current and the maximum hit points as text whenever the bar's value is updated.
 */
#include "game/ui/bars/BossHealthBar.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/helpers/ConvertUtil.h"

namespace game {

namespace {

// Rounding up keeps a boss with 0.2 hit points left from reading 0: 0.2 of 100 shows as "1/100".
int RoundUp(float hitPoints) {
    return ConvertUtil::Saturate<int>(std::ceil(hitPoints));
}

}  // namespace

void BossHealthBar::Describe(engine::Fields& fields) {
    HealthBar::Describe(fields);
    fields.Required("_text", _text);
}

void BossHealthBar::Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    HealthBar::Init(followPoint, hideWithoutDamage, isWorldCanvas);
    Hide();
}

void BossHealthBar::OnValueUpdated(float current, float max) {
    _text->SetText(fmt::format("{}/{}", RoundUp(current), RoundUp(max)));
}

}  // namespace game
