/*
 * Passes the sprite of a hint on to the image of its cell.
 */
#include "game/ui/hud/BaseInfoCell.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void BaseInfoCell::Describe(engine::Fields& fields) {
    fields.Required("_image", _image);
}

void BaseInfoCell::SetContent(const engine::Sprite* sprite) {
    _image->SetSprite(sprite);
}

}  // namespace game
