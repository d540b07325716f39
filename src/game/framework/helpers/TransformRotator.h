#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns its object smoothly to a rotation.
class TransformRotator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetRotation(engine::Quat rotation);

    /// Stops where it is.
    void EndRotation() { _isRotate = false; }

private:
    void OnFrame(float deltaTime) override;

    float _speed = 0;  ///< Whole turns to the target per second, however far that is.
    bool _isRotate = false;
    engine::Quat _oldRotation = engine::NoRotation;
    engine::Quat _newRotation = engine::NoRotation;
    float _progress = 0;
};

}  // namespace game
