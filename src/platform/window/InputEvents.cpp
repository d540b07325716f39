/*
 * Translates SDL events into calls on the current engine input. Mouse and finger positions both
 * become shares of the window and then engine pixels through ToScreen. The mouse acts as a pointer
 * only through its left button, while each finger gets its own number on touching down and keeps
 * it in a map until it is lifted.
 */
#include "platform/window/InputEvents.h"

#include <utility>

#include <SDL.h>

#include "engine/canvas/Input.h"
#include "engine/render/Screen.h"

namespace platform {

namespace {

using engine::Key;
using engine::Vec2;

/// By their place on the keyboard, so that WASD is the same four keys in every layout.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {{SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_A, Key::A},
                                                 {SDL_SCANCODE_S, Key::S},
                                                 {SDL_SCANCODE_D, Key::D},
                                                 {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_LEFT, Key::Left},
                                                 {SDL_SCANCODE_DOWN, Key::Down},
                                                 {SDL_SCANCODE_RIGHT, Key::Right},
                                                 {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                 {SDL_SCANCODE_RETURN, Key::Enter},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                 {SDL_SCANCODE_ESCAPE, Key::Escape}};

/// From shares of the window, counted from its top left, to the engine's pixels.
Vec2 ToScreen(Vec2 share) {
    // SDL counts y downwards and the engine upwards, hence the flip. On a screen of 800 by 600,
    // the share (0.25, 0.25) becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * engine::Screen::Size();
}

void ForwardKey(const SDL_KeyboardEvent& event, engine::Input& input) {
    // A key that is not in the table is ignored. The repeated SDL_KEYDOWN events of a held key are
    // passed on like the first.
    for (const auto& [scancode, key] : Keys) {
        if (scancode == event.keysym.scancode) event.type == SDL_KEYDOWN ? input.KeyDown(key) : input.KeyUp(key);
    }
}

}  // namespace

void InputEvents::Forward(const SDL_Event& event, Vec2 windowSize) {
    engine::Input& input = engine::Input::Current();
    // Dividing by the window's size in the same units cancels the display's density. Neither side
    // of windowSize may be zero.
    const auto mouseAt = [&](int x, int y) { return ToScreen(Vec2(x, y) / windowSize); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so plain hovering is not
            // forwarded.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                input.PointerMove(mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ForwardFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ForwardKey(event.key, input);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        default:
            break;
    }
}

void InputEvents::ForwardFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they move the mouse and are nowhere on the window.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    engine::Input& input = engine::Input::Current();
    // SDL already gives finger positions as shares of the window, so no window size is needed
    // here.
    const Vec2 point = ToScreen({event.tfinger.x, event.tfinger.y});
    // Numbers start at 1 and go up with each touch, so a finger id that SDL uses again still gets
    // a new number.
    if (event.type == SDL_FINGERDOWN) return input.PointerDown(point, _fingers[event.tfinger.fingerId] = ++_lastFinger);

    const auto finger = _fingers.find(event.tfinger.fingerId);
    // A finger whose touch-down was not recorded here has no number, and its motion and lifting
    // are ignored.
    if (finger == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return input.PointerMove(point, finger->second);
    input.PointerUp(point, finger->second);
    _fingers.erase(finger);
}

}  // namespace platform
