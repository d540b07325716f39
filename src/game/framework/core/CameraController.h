/*
 * Gives other code one shared way to reach the scene's camera and its shaker.
 */
#pragma once

#include "game/framework/core/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CameraShaker;

/// Knows the game camera and its shaker.
class CameraController final : public Singleton<CameraController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    // Both accessors dereference without a check, so use them only after the fields are bound.
    engine::Camera& Camera() const { return *_camera; }
    game::CameraShaker& CameraShaker() const { return *_cameraShaker; }

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<game::CameraShaker> _cameraShaker;
};

}  // namespace game
