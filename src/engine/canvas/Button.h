#pragma once

#include "engine/canvas/Box2.h"
#include "engine/canvas/Control.h"

namespace engine {

/// Gives way under a finger and clicks when the finger is lifted over it, also while the game is paused.
class Button final : public Control {
public:
    Event<> OnClick;

    /// Does what a tap does, wherever the button is. An exception in a receiver is logged.
    void Click();

    /// The pixels it covers.
    Box2 ScreenBox() const;

    /// A tap in its middle would reach it: it is shown, on the screen and not covered.
    bool IsReachable() const;

    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;
    float PressDepth() const override { return _pressDepth; }

private:
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;

    bool _isHeld = false;
    float _pressDepth = 0;
};

}  // namespace engine
