#pragma once

#include "game/ui/bars/ProgressBarUI.h"

namespace game {

/// A bar that glides towards its value.
class AnimatedProgressBar final : public ProgressBarUI {
public:
    void Describe(engine::Fields& fields) override;

private:
    void UpdateFillImage(float value) override;
    void OnFrame(float deltaTime) override;

    float _speed = 0.1f;  ///< The share of the remaining way that is covered per second.
    float _newValue = 0;
    bool _canUpdate = false;
};

}  // namespace game
