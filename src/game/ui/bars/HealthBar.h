#pragma once

#include "game/ui/bars/ProgressBarUI.h"

namespace game {

/// A bar that floats over a point of its unit, in the world or projected onto the screen.
class HealthBar : public ProgressBarUI {
public:
    virtual void Init(engine::Ref<engine::Transform> followPoint, bool hideWithoutDamage, bool isWorldCanvas);

protected:
    void OnAfterFrame(float deltaTime) override;

    bool _hideWithoutDamage = false;

private:
    engine::Ref<engine::Transform> _followPoint;
    bool _isWorldCanvas = false;
};

}  // namespace game
