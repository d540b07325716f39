#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Control.h"

namespace engine {

/// One line that the player types. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it away.
class TextField final : public Control {
public:
    void Describe(Fields& fields) override;

    /// The player changed the text.
    Event<const std::string&> OnValueChanged;

    /// The player pressed Enter.
    Event<const std::string&> OnSubmit;

    const std::string& GetText() const { return _text; }

    /// Raises no event.
    void SetText(std::string text);

    bool HasFocus() const;

    /// Appends what is printable and valid UTF-8.
    void Type(std::string_view text);
    void EraseLast();
    void Submit();

    void OnRelease(bool isTap) override;

private:
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;

    void Change(std::string text);
    void Refresh();

    Ref<Text> _label;
    Ref<Object> _placeholder;  ///< Shown while the field is empty and idle.
    std::string _text;
    float _blinkTime = 0;
};

}  // namespace engine
