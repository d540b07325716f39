/*
 * Moves the bar to its follow point after each frame, and leaves it where it is when there is no
 * point.
 */
#include "game/ui/bars/HealthBar.h"

#include "game/ui/views/ScreenPoint.h"

namespace game {

void HealthBar::Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    _followPoint = followPoint;
    _hideWithoutDamage = hideWithoutDamage;
    _isWorldCanvas = isWorldCanvas;
}

void HealthBar::OnAfterFrame(float /*deltaTime*/) {
    if (!_followPoint) return;
    const engine::Vec3 point = _followPoint->Position();
    // A world canvas takes the point as it is, while a screen canvas needs it projected.
    GetTransform().SetPosition(_isWorldCanvas ? point : ScreenPointOf(point));
}

}  // namespace game
