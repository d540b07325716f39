/*
 * Creates tool tips under a parent and converts points between world and screen. The conversions
 * are static but go through the `CameraController` instance, which therefore has to exist.
 */
#include "game/ui/hud/ToolTipController.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/framework/core/CameraController.h"
#include "game/ui/hud/ToolTip.h"

namespace game {

void ToolTipController::Describe(engine::Fields& fields) {
    fields.Required("_prefab", _prefab);
    fields.Required("_parent", _parent);
}

engine::Vec3 ToolTipController::WorldToScreenPosition(engine::Vec3 worldPosition) {
    return CameraController::Instance().Camera().WorldToScreenPoint(worldPosition);
}

engine::Vec3 ToolTipController::ScreenToWorldPosition(engine::Vec3 screenPosition) {
    return CameraController::Instance().Camera().ScreenToWorldPoint(screenPosition);
}

// The position is a point of the screen; a point of the world goes through `WorldToScreenPosition`
// first.
void ToolTipController::Show(const std::string& text, engine::Vec3 position) const {
    CreateToolTip(_parent).Show(text, position);
}

// The tip is only placed. The caller still has to call its `Show`, which also starts the timer
// that ends it.
ToolTip& ToolTipController::CreateToolTip(engine::Ref<engine::Transform> parent) const {
    return _prefab.Place({.parent = parent});
}

}  // namespace game
