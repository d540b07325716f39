#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Rocks the camera about one axis, less and less until it rests.
class CameraShaker final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the present rotation as the one to rest at.
    void Init();

    /// Starts anew at full strength, also during a shake.
    void Shake();

private:
    void Swing(float progress);

    float _shakeAmount = 1;  ///< Degrees.
    float _shakePeriodTime = 0.42f;
    float _dropOffTime = 1.6f;
    engine::Vec3 _axis = engine::Right;
    engine::Quat _defaultLocalRotation = engine::NoRotation;
};

}  // namespace game
