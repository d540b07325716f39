/*
 * Turns the object to the main camera's forward direction after each frame, not towards the
 * camera's position; without a main camera the last rotation stays.
 */
#include "game/framework/bootstrap/Billboard.h"

#include "engine/render/Camera.h"

namespace game {

void Billboard::OnAfterFrame(float /*deltaTime*/) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr) GetTransform().SetRotation(engine::LookRotation(camera->GetTransform().Forward()));
}

}  // namespace game
