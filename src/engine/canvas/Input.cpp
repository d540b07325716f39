/*
 * Queues what fingers, wheel and keys do and plays it back in order on `Dispatch`, so the canvas
 * hears of it at one known moment. Each finger remembers the control that it came down on, and
 * drags and lifts go to that one, wherever the finger is by then. Keys go to the focused text
 * field if there is one, and otherwise into the set of held steering keys.
 */
#include "engine/canvas/Input.h"

#include <cmath>
#include <utility>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"

namespace engine {

namespace {

// In canvas units.
constexpr float ScrollThreshold = 10;
// One notch towards the player scrolls by 48, one away by -48.
constexpr float WheelStep = 48;

// The editing keys do nothing without a focused field and never count as held.
bool Steers(Key key) {
    return key != Key::Backspace && key != Key::Enter && key != Key::Escape;
}

}  // namespace

void Input::PointerDown(Vec2 point, int finger) {
    _queue.emplace_back([=, this] { Press(point, finger); });
}

void Input::PointerMove(Vec2 point, int finger) {
    _queue.emplace_back([=, this] { Drag(point, finger); });
}

void Input::PointerUp(Vec2 point, int finger) {
    _queue.emplace_back([=, this] { Lift(point, finger); });
}

void Input::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

void Input::Wheel(Vec2 point, float notches) {
    // The target is looked up on dispatch, after the events queued earlier have had their effect.
    _queue.emplace_back([=] {
        const Object* target = Canvases::Current().TapTargetAt(point);
        ScrollView* view = target != nullptr ? target->FindInParents<ScrollView>() : nullptr;
        if (view != nullptr) view->ScrollBy(-notches * WheelStep);
    });
}

void Input::KeyDown(Key key) {
    _queue.emplace_back([=, this] {
        // Focus is judged on dispatch too, so a key queued behind a tap that focuses a field
        // already edits it.
        if (_focusedField) return Edit(key);
        if (!Steers(key) || _isCovered) return;
        _heldKeys.insert(key);
        // Remembers a key that goes down and up within one dispatch, which `_heldKeys` no longer
        // shows afterwards.
        _wasPressed = true;
    });
}

void Input::KeyUp(Key key) {
    _queue.emplace_back([=, this] { _heldKeys.erase(key); });
}

void Input::TypeText(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] {
        if (_focusedField) _focusedField->Type(text);
    });
}

void Input::ReleaseAll() {
    _queue.emplace_back([this] {
        while (!_fingers.empty()) Cancel(_fingers.begin()->first);
        _heldKeys.clear();
    });
}

void Input::Dispatch() {
    _wasPressed = false;
    // The queue is emptied before the events run, so an event that queues another doesn't disturb
    // this loop; the new one waits for the next dispatch.
    for (const auto& event : std::exchange(_queue, {})) event();
}

void Input::SetCovered(bool isCovered) {
    // Goes on only when a cover appears; when it goes, or nothing changes, there is nothing to let
    // go.
    if (std::exchange(_isCovered, isCovered) == isCovered || !isCovered) return;
    while (!_fingers.empty()) Cancel(_fingers.begin()->first);
    _heldKeys.clear();
    SetFocusedField(nullptr);
}

bool Input::IsTouching() const {
    return !_isCovered && (_wasPressed || !_fingers.empty() || !_heldKeys.empty());
}

Vec2 Input::KeyDirection() const {
    const auto held = [this](Key letter, Key arrow) { return _heldKeys.contains(letter) || _heldKeys.contains(arrow); };
    const Vec2 direction(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                         held(Key::W, Key::Up) - held(Key::S, Key::Down));
    // Opposite keys cancel out, and zero can't be normalized. W and D together give (1, 1),
    // shortened to about (0.71, 0.71), so diagonals are no faster.
    return direction == Vec2(0) ? direction : glm::normalize(direction);
}

void Input::SetFocusedField(TextField* field) {
    _focusedField = field;
    // Letters typed from now on are text, so keys held until now must not go on steering.
    if (field != nullptr) _heldKeys.clear();
}

void Input::Press(Vec2 point, int finger) {
    // Ends an earlier press of the same finger whose lift never came.
    Cancel(finger);
    _wasPressed = true;

    Control* control = Canvases::Current().ControlAt(point);
    // Coming down anywhere but on the focused field takes the keyboard from it.
    if (control != FocusedField()) SetFocusedField(nullptr);
    for (const auto& [other, held] : _fingers) {
        if (held.control.Get() == control) control = nullptr;  // A control obeys one finger at a time.
    }
    // Kept even without a control, so that `IsTouching` sees the finger.
    _fingers[finger] = {control, point};
    if (control != nullptr) control->OnPress(point);
}

void Input::Drag(Vec2 point, int finger) {
    const auto found = _fingers.find(finger);
    if (found == _fingers.end() || !found->second.control) return;
    auto& [control, start] = found->second;

    // A finger that came down on a button in a list and then travels means to scroll.
    ScrollView* view = control->Owner().FindInParents<ScrollView>();
    // Pixels are compared with canvas units, hence the scale: at 2, the finger must travel more
    // than 20 pixels up or down.
    const bool hasTravelled = std::abs(point.y - start.y) > ScrollThreshold * Canvas::ScreenScale();
    if (view != nullptr && view != control.Get() && hasTravelled) {
        control->OnRelease(false);
        control = view;
        // Pressed at the starting point, so that the travel up to the threshold counts as
        // scrolling too.
        control->OnPress(start);
    }
    control->OnDrag(point);
}

void Input::Lift(Vec2 point, int finger) {
    // The finger is taken out before the control hears of it, so a handler already finds it gone.
    const auto lifted = _fingers.extract(finger);
    Control* control = lifted ? lifted.mapped().control.Get() : nullptr;
    // A tap needs the finger to end over the control it began on; a lift elsewhere only releases.
    if (control != nullptr) control->OnRelease(Canvases::Current().ControlAt(point) == control);
}

void Input::Cancel(int finger) {
    const auto lifted = _fingers.extract(finger);
    // Extracting first also lets the loops that cancel every finger come to an end.
    if (lifted && lifted.mapped().control) lifted.mapped().control->OnRelease(false);
}

// Called only while a field is focused. Escape gives up the keyboard without submitting.
void Input::Edit(Key key) {
    if (key == Key::Backspace) _focusedField->EraseLast();
    if (key == Key::Enter) _focusedField->Submit();
    if (key == Key::Escape) SetFocusedField(nullptr);
}

}  // namespace engine
