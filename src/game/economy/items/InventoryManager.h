#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "game/economy/items/ItemInstance.h"

namespace game {

/// The player's item counts. They live in the saved state and change only by whole amounts.
class InventoryManager final {
public:
    static constexpr std::string_view CoinId = "Coin";
    static constexpr std::string_view GemId = "Gem";

    /// The item's id and the change that was applied, also when that is 0.
    static inline engine::StaticEvent<const std::string&, double> OnInventoryChanged;

    InventoryManager() = delete;

    /// Grants the start items, unless this saved state has had them.
    static void Load();

    /// The fraction of `count` is dropped.
    static void AddToItem(const std::string& itemId, double count);
    static void AddToItem(const ItemInstance& items);

    /// Does not test what is held: ask `HasEnough` first.
    static void Withdraw(const std::string& itemId, double count);
    static void Withdraw(const ItemInstance& items);

    /// An id that was never used gets an entry of 0, which counts as a change.
    static double GetItemCount(const std::string& itemId);
    static const engine::OrderedMap<std::string, double>& GetAllItems();

    static bool HasEnough(const std::string& itemId, double count);
    static bool HasEnough(const ItemInstance& items);

    /// As much of `needCount` as is held; nothing when not even one is.
    static std::optional<double> TryGetMaxEnough(const std::string& itemId, double needCount);
};

}  // namespace game
