/*
 * Shows the bar on a hit and hides it when the hit points are gone or the wait ends.
 */
#include "game/ui/bars/EnemyHealthBar.h"

#include "engine/content/Fields.h"
#include "game/ui/floating/UIScaler.h"

namespace game {

void EnemyHealthBar::Describe(engine::Fields& fields) {
    HealthBar::Describe(fields);
    fields.Optional("_hideWithoutDamageTime", _hideWithoutDamageTime);
    fields.Optional("_uiScaler", _uiScaler);
}

void EnemyHealthBar::Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    HealthBar::Init(followPoint, hideWithoutDamage, isWorldCanvas);
    if (_uiScaler) _uiScaler->Init(followPoint);
    Hide();
}

void EnemyHealthBar::OnDamage(bool hasHp) {
    hasHp ? Show() : Hide();
    // Without this setting no wait starts, and the bar stays up until a hit leaves no hit points.
    if (!_hideWithoutDamage) return;
    _hideLogic.SetMaxWaitTime(_hideWithoutDamageTime);
    _hideLogic.Start();
}

void EnemyHealthBar::OnAfterFrame(float deltaTime) {
    // The base call keeps the bar on its unit.
    HealthBar::OnAfterFrame(deltaTime);
    _hideLogic.TryUpdateWait(deltaTime, [this] { Hide(); });
}

}  // namespace game
