/*
 * Turns a press and its release into a click and animates the press depth.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Guard.h"

namespace engine {

namespace {

constexpr float SpringBackTime = 0.12f;

}  // namespace

void Button::Click() {
    Guarded(Owner(), [this] { OnClick.Raise(); });
}

Box2 Button::ScreenBox() const {
    return Rect::ScreenBoxOf(Owner());
}

bool Button::IsReachable() const {
    const Vec2 middle = ScreenBox().Center();
    // Asks the same lookup by point that finds covering controls, so anything in front of the
    // middle makes this false.
    return Owner().IsActive() && Box2{Vec2(0), Screen::Size()}.Contains(middle) &&
           Canvases::Current().ControlAt(middle) == this;
}

void Button::OnPress(Vec2 /*point*/) {
    _isHeld = true;
    _pressDepth = 1;
}

void Button::OnRelease(bool isTap) {
    const bool wasHeld = _isHeld;
    _isHeld = false;
    // Being switched off in between clears the hold, so such a release does not click.
    if (isTap && wasHeld) Click();
}

void Button::OnFrame(float /*deltaTime*/) {
    // Unscaled time lets it spring back during a pause; 0.03 seconds after release the depth is
    // 0.75.
    if (!_isHeld) _pressDepth = Clamp01(_pressDepth - Time::UnscaledDeltaTime() / SpringBackTime);
}

void Button::OnSwitchedOff() {
    _isHeld = false;
    _pressDepth = 0;
}

}  // namespace engine
