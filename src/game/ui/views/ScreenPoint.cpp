/*
 * Replaces the z of the camera's projected point with 0, so elements placed by it share one plane.
 */
#include "game/ui/views/ScreenPoint.h"

#include "engine/render/Camera.h"
#include "game/framework/core/CameraController.h"

namespace game {

engine::Vec3 ScreenPointOf(engine::Vec3 worldPosition) {
    const engine::Vec3 point = CameraController::Instance().Camera().WorldToScreenPoint(worldPosition);
    return {point.x, point.y, 0};
}

}  // namespace game
