#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class GiveItemsRewardData;
class RewardItemCell;

/// The row of cells that shows what the chest holds.
class ShopRewardItemsUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Items beyond the last cell are not shown; cells beyond the last item keep their content.
    void UpdateCells(const GiveItemsRewardData& data);
    void ForceRebuildRewardCells();

private:
    std::vector<engine::Ref<RewardItemCell>> _rewardItemCells;
};

}  // namespace game
