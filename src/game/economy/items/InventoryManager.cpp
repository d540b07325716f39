/*
 * Keeps the item counts in the saved state and announces changes to them. Grants, withdrawals and
 * start items all end in the `AddToItem` that takes an id, which writes the saved map first and
 * raises `OnInventoryChanged` after it. Reads go through `GetItemCount`, which writes an entry
 * that is not there yet, so even a question such as `HasEnough` can raise the event.
 */
#include "game/economy/items/InventoryManager.h"

#include <algorithm>
#include <cmath>

#include "game/economy/items/ItemAsset.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/framework/statistics/StatisticController.h"

namespace game {

namespace {

engine::OrderedMap<std::string, double>& Counts() {
    return Facade::State().InventoryState.inventoryItemDatas;
}

}  // namespace

void InventoryManager::Load() {
    InventoryState& state = Facade::State().InventoryState;
    if (state.WasGiveStartItems) return;

    // The statistics count the start items as earned, so they must be listening by now.
    StatisticController::Instance();
    // Set before the grants, so a listener that gets back to `Load` during them finds the work
    // done.
    state.WasGiveStartItems = true;
    for (const ItemInstance& items : Facade::Settings().StartItems) AddToItem(items);
}

void InventoryManager::AddToItem(const std::string& itemId, double count) {
    // Truncation goes toward zero for both signs: adding 2.9 adds 2, and withdrawing 2.9 takes 2.
    const double delta = std::trunc(count);
    Counts()[itemId] += delta;
    OnInventoryChanged.Raise(itemId, delta);
}

void InventoryManager::AddToItem(const ItemInstance& items) {
    AddToItem(items.ItemAsset->Id, items.Count);
}

void InventoryManager::Withdraw(const std::string& itemId, double count) {
    AddToItem(itemId, -count);
}

void InventoryManager::Withdraw(const ItemInstance& items) {
    Withdraw(items.ItemAsset->Id, items.Count);
}

double InventoryManager::GetItemCount(const std::string& itemId) {
    if (const double* count = Counts().Find(itemId)) return *count;
    AddToItem(itemId, 0);
    // Read again from the map, because a listener may have changed the count during the event.
    return Counts()[itemId];
}

const engine::OrderedMap<std::string, double>& InventoryManager::GetAllItems() {
    return Counts();
}

bool InventoryManager::HasEnough(const std::string& itemId, double count) {
    return count <= GetItemCount(itemId);
}

bool InventoryManager::HasEnough(const ItemInstance& items) {
    // The validation stands first because the second test reads through `ItemAsset`.
    return RewardExtensions::Validate(items, true) && HasEnough(items.ItemAsset->Id, items.Count);
}

std::optional<double> InventoryManager::TryGetMaxEnough(const std::string& itemId, double needCount) {
    const double held = GetItemCount(itemId);
    if (held < 1) return std::nullopt;
    // With 5 needed, holding 3 gives 3 and holding 8 gives 5.
    return std::min(needCount, held);
}

}  // namespace game
