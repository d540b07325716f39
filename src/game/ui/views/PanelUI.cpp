/*
 * Adds an icon to a text panel; Describe calls the base first to keep the text's fields
 * registered.
 */
#include "game/ui/views/PanelUI.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void PanelWithIconUI::Describe(engine::Fields& fields) {
    PanelUI::Describe(fields);
    fields.Required("_icon", _icon);
}

void PanelWithIconUI::SetIcon(const engine::Sprite* sprite) {
    _icon->SetSprite(sprite);
}

}  // namespace game
