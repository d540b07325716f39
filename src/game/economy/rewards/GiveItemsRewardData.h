/*
 * Keeps the items at their configured counts and applies the multiplier of the context only while
 * giving.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/economy/items/ItemInstance.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// A reward of items, times the context's multiplier.
class GiveItemsRewardData final : public RewardData {
public:
    void Describe(engine::Fields& fields) override;
    void GiveReward() override;

    const std::vector<ItemInstance>& GiveItems() const { return _giveItems; }
    // Replaces the whole list, and does not add to it.
    void InitItems(std::vector<ItemInstance> items) { _giveItems = std::move(items); }

private:
    // The configured counts when there is no context.
    std::vector<ItemInstance> TotalItems() const;

    std::vector<ItemInstance> _giveItems;
};

}  // namespace game
