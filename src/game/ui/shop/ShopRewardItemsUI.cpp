/*
 * Fills a row of cells from the items of a reward, pairing them by position, and rebuilds the
 * cells' layout on request.
 */
#include "game/ui/shop/ShopRewardItemsUI.h"

#include <algorithm>

#include "engine/canvas/Layout.h"
#include "engine/content/Fields.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/ui/views/RewardItemCell.h"

namespace game {

void ShopRewardItemsUI::Describe(engine::Fields& fields) {
    fields.Required("_rewardItemCells", _rewardItemCells);
}

void ShopRewardItemsUI::UpdateCells(const GiveItemsRewardData& data) {
    // The shorter list sets the limit: 5 items and 3 cells fill 3 cells, 2 items leave the third
    // untouched.
    const std::size_t count = std::min(data.GiveItems().size(), _rewardItemCells.size());
    for (std::size_t index = 0; index < count; ++index) _rewardItemCells[index]->Init(data.GiveItems()[index]);
}

void ShopRewardItemsUI::ForceRebuildRewardCells() {
    for (const auto& cell : _rewardItemCells) engine::Layout::RebuildAll(cell->Owner());
}

}  // namespace game
