#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class Control;
class TextField;

enum class Key { W, A, S, D, Up, Left, Down, Right, Backspace, Enter, Escape };

/// What the player does, queued by the window, a test or the bot and handed to the canvas as the next frame begins.
/// Points are in pixels from the bottom left; the mouse is finger 0.
class Input final : public Service<Input> {
public:
    void PointerDown(Vec2 point, int finger = 0);
    void PointerMove(Vec2 point, int finger = 0);
    void PointerUp(Vec2 point, int finger = 0);
    void Tap(Vec2 point);

    /// Positive notches turn away from the player.
    void Wheel(Vec2 point, float notches);

    /// A key that repeats is reported down again.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TypeText(std::string text);

    /// Lifts every finger and key without a tap, for when their real ends will not be seen.
    void ReleaseAll();

    /// Hands over everything that is queued. It needs no running frame.
    void Dispatch();

    /// For something that covers the whole game and takes all of its input, such as a full-screen ad: what the game
    /// held is let go at once, and until the cover goes keys neither steer nor type and `IsTouching` is false. Fingers
    /// still work the topmost control, which is the cover's.
    void SetCovered(bool isCovered);

    /// A finger or a steering key is down, or was at some moment of this frame; never while covered.
    bool IsTouching() const;

    /// Where the steering keys point, 1 long or zero; zero while a text field has the keyboard.
    Vec2 KeyDirection() const;

    /// The field that has the keyboard, or null.
    TextField* FocusedField() const { return _focusedField.Get(); }
    void SetFocusedField(TextField* field);

private:
    struct Finger {
        Ref<Control> control;
        Vec2 start;
    };

    void Press(Vec2 point, int finger);
    void Drag(Vec2 point, int finger);
    void Lift(Vec2 point, int finger);
    void Cancel(int finger);
    void Edit(Key key);

    std::vector<std::function<void()>> _queue;
    std::map<int, Finger> _fingers;
    std::set<Key> _heldKeys;
    Ref<TextField> _focusedField;
    bool _wasPressed = false;
    bool _isCovered = false;
};

}  // namespace engine
