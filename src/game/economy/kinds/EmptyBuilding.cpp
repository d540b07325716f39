/*
 * Passes a text on to an optional label.
 */
#include "game/economy/kinds/EmptyBuilding.h"

#include "engine/canvas/Text.h"

namespace game {

void EmptyBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Optional("_text", _text);
}

void EmptyBuilding::SetText(const std::string& text) {
    // The label is optional in `Describe`, so a building without one ignores the text.
    if (_text) _text->SetText(text);
}

}  // namespace game
