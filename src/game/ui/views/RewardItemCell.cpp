/*
 * Fills a cell with an icon and an amount. The overloads chain from an item, to an asset with a
 * quantity, to a plain sprite and text, so the last one alone touches the elements.
 */
#include "game/ui/views/RewardItemCell.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

void RewardItemCell::Describe(engine::Fields& fields) {
    fields.Required("_iconItem", _iconItem);
    fields.Required("_numberItem", _numberItem);
}

void RewardItemCell::Init(const engine::Sprite* sprite, std::string text) {
    _iconItem->SetSprite(sprite);
    _numberItem->SetText(std::move(text));
}

void RewardItemCell::Init(const ItemInstance& item) {
    Init(item.ItemAsset, item.Count, "", "");
}

void RewardItemCell::Init(const ItemAsset* itemAsset, double quantity, std::string_view prefix,
                          std::string_view postfix) {
    // A null asset gives a null sprite, but the amount is still written between prefix and
    // postfix.
    Init(itemAsset != nullptr ? itemAsset->Sprite : nullptr,
         fmt::format("{}{}{}", prefix, NumberFormatUtils::GetStringFromDouble(quantity), postfix));
}

}  // namespace game
