/*
 * Reads an item kind from its content and checks it. The `Id` is compared with those of earlier
 * assets, because it is the key of the saved counts.
 */
#include "game/economy/items/ItemAsset.h"

#include "engine/canvas/RichText.h"
#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/items/FlightItem.h"
#include "game/economy/items/UniqueId.h"

namespace game {

void ItemAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("Sprite", Sprite);
    fields.Optional("FlightItemPrefab", FlightItemPrefab);
    fields.Optional("TextSpriteName", TextSpriteName);
}

void ItemAsset::Check(engine::Mistakes& mistakes) const {
    CheckUniqueId(*this, mistakes);
    // Tests the finished tag, so a `TextSpriteName` that the content leaves out is tested as well.
    engine::RichText::Check(GetIconString(), Source(), mistakes);
}

std::string ItemAsset::GetIconString() const {
    return "<sprite name=\"" + TextSpriteName + "\">";
}

}  // namespace game
