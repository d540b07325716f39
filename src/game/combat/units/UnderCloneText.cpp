/*
 * Passes a rich-text string on to the text component that the content has to supply as `_text`.
 */
#include "game/combat/units/UnderCloneText.h"

#include <utility>

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"

namespace game {

void UnderCloneText::Describe(engine::Fields& fields) {
    fields.Required("_text", _text);
}

void UnderCloneText::Init(std::string richText) {
    _text->SetText(std::move(richText));
}

}  // namespace game
