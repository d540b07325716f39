/*
 * Binds both references as required content and passes initialisation on to the shaker, which must
 * therefore be bound first.
 */
#include "game/framework/core/CameraController.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraShaker.h"

namespace game {

void CameraController::Describe(engine::Fields& fields) {
    fields.Required("_camera", _camera);
    fields.Required("_cameraShaker", _cameraShaker);
}

void CameraController::Init() {
    _cameraShaker->Init();
}

}  // namespace game
