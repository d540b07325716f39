#include "engine/canvas/TextField.h"

#include <cmath>
#include <utility>

#include "engine/canvas/Input.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Utf8.h"
#include "engine/content/Fields.h"
#include "engine/scene/Guard.h"

namespace engine {

namespace {

constexpr float BlinkPeriod = 1;
constexpr std::string_view Caret = "|";
constexpr std::string_view HiddenCaret = "<#00000000>|";  ///< Keeps its room, so that the text stands still.
constexpr char32_t Delete = 0x7F;

}  // namespace

void TextField::Describe(Fields& fields) {
    fields.Optional("label", _label);
    fields.Optional("placeholder", _placeholder);
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Refresh();
}

bool TextField::HasFocus() const {
    return Input::Current().FocusedField() == this;
}

void TextField::Type(std::string_view text) {
    std::string changed = _text;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        const bool isPrintable = character >= ' ' && character != Delete && character != ReplacementCharacter;
        if (isPrintable) AppendCharacter(changed, character);
    }
    Change(std::move(changed));
}

void TextField::EraseLast() {
    std::size_t lastStart = 0;
    for (std::string_view rest = _text; !rest.empty(); TakeCharacter(rest)) lastStart = _text.size() - rest.size();
    Change(_text.substr(0, lastStart));
}

void TextField::Submit() {
    Input::Current().SetFocusedField(nullptr);
    Guarded(Owner(), [this] { OnSubmit.Raise(std::string(_text)); });
}

void TextField::OnRelease(bool isTap) {
    if (isTap) Input::Current().SetFocusedField(this);
}

void TextField::OnFrame(float /*deltaTime*/) {
    _blinkTime = HasFocus() ? std::fmod(_blinkTime + Time::UnscaledDeltaTime(), BlinkPeriod) : 0;
    Refresh();
}

void TextField::OnSwitchedOff() {
    if (HasFocus()) Input::Current().SetFocusedField(nullptr);
}

void TextField::Change(std::string text) {
    if (text == _text) return;
    _blinkTime = 0;
    SetText(text);
    Guarded(Owner(), [&] { OnValueChanged.Raise(text); });
}

void TextField::Refresh() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !HasFocus());
    if (!_label) return;
    std::string shown = RichText::Escape(_text);
    if (HasFocus()) shown += _blinkTime < BlinkPeriod / 2 ? Caret : HiddenCaret;
    _label->SetText(std::move(shown));
}

}  // namespace engine
