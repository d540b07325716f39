/*
 * Turns the bot's wishes into pointer input, with one finger held on the joystick between calls
 * and separate taps for buttons.
 */
#include "playtest/Hands.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Joystick.h"
#include "engine/render/Screen.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

constexpr int SteeringFinger = 1;

}  // namespace

engine::Vec2 Hands::SteeringSpot() {
    return engine::Screen::Size() * engine::Vec2(0.5f, 0.16f);
}

void Hands::Steer(const Survey& survey, engine::Vec2 deflection) {
    const auto* joystick = survey.First<engine::Joystick>();
    if (joystick == nullptr) return LetGo();

    engine::Input& input = engine::Input::Current();
    if (!_origin) {
        // Presses only if the joystick is what the finger would hit, so a window on top gets no
        // stray touch.
        if (engine::Canvases::Current().ControlAt(SteeringSpot()) != joystick) return;
        _origin = SteeringSpot();
        input.PointerDown(*_origin, SteeringFinger);
    }
    input.PointerMove(*_origin + deflection * joystick->Reach(), SteeringFinger);
}

void Hands::LetGo() {
    // Empties _origin as it lifts the finger, so a second call does nothing.
    if (_origin) engine::Input::Current().PointerUp(*std::exchange(_origin, std::nullopt), SteeringFinger);
}

bool Hands::Tap(const engine::Button& button) {
    if (!button.IsReachable()) return false;
    engine::Input::Current().Tap(button.ScreenBox().Center());
    return true;
}

}  // namespace playtest
