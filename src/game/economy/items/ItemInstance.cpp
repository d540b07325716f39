/*
 * Reads an item kind with its count and writes the pair as text, leaving out the id or icon when
 * there is no kind.
 */
#include "game/economy/items/ItemInstance.h"

#include "engine/content/Fields.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

void ItemInstance::Describe(engine::Fields& fields) {
    fields.Required("ItemAsset", ItemAsset);
    fields.Required("Count", Count);
}

std::string ItemInstance::ToString() const {
    // The space stays without a kind, unlike in the version with the icon.
    return NumberFormatUtils::General(Count) + " " + (ItemAsset != nullptr ? ItemAsset->Id : "");
}

std::string ItemInstance::ToStringWithIcon() const {
    return NumberFormatUtils::General(Count) + (ItemAsset != nullptr ? ItemAsset->GetIconString() : "");
}

}  // namespace game
