/*
 * Gives the world's text panel an icon, whose field is registered after those of the base.
 */
#include "game/ui/views/WorldPanel.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void WorldPanelWithIcon::Describe(engine::Fields& fields) {
    WorldPanel::Describe(fields);
    fields.Required("_icon", _icon);
}

void WorldPanelWithIcon::SetIcon(const engine::Sprite* sprite) {
    _icon->SetSprite(sprite);
}

}  // namespace game
