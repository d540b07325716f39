/*
 * Works out the multiplied items once, adds them to the inventory, and then lets the context's
 * collector show the same totals.
 */
#include "game/economy/rewards/GiveItemsRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/pickups/PickUpCollector.h"

namespace game {

void GiveItemsRewardData::Describe(engine::Fields& fields) {
    fields.Optional("_giveItems", _giveItems);
}

void GiveItemsRewardData::GiveReward() {
    const std::vector<ItemInstance> total = TotalItems();
    for (const ItemInstance& items : total) InventoryManager::AddToItem(items);
    TryShowCollectEffect();
    // Comes after the inventory has been filled, and is skipped when the context names no
    // collector.
    if (PickUpCollector* collector = ShowingCollector()) collector->UpdateView(total, true);
}

std::vector<ItemInstance> GiveItemsRewardData::TotalItems() const {
    // A copy, because the configured counts must stay as they are for the next give: 10 at a
    // multiplier of 3 pays 30 each time, not 30 and then 90.
    std::vector<ItemInstance> total = _giveItems;
    if (!_contextData) return total;
    for (ItemInstance& items : total) items.Count *= _contextData->RewardMultiplier;
    return total;
}

}  // namespace game
