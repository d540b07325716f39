/*
 * Writes a prefixed text and its colour into one text element.
 */
#include "game/ui/views/TextPanel.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"

namespace game {

void TextPanel::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_text", _text);
    fields.Optional("_textPrefix", _textPrefix);
}

void TextPanel::SetText(std::string_view text) {
    // Appends to a copy, so _textPrefix stays unchanged: "Lv " and "5" give "Lv 5".
    _text->SetText(std::string(_textPrefix).append(text));
}

void TextPanel::SetTextColor(const engine::Color& color) {
    _text->SetColor(color);
}

}  // namespace game
