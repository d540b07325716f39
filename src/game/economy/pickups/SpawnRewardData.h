#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/framework/helpers/IGetWeight.h"

namespace engine {
class Fields;
}

namespace game {

class AbstractPickUpItem;
class RewardData;

/// One of the bonuses that can appear on the map, and how likely it is.
struct SpawnRewardData final : IGetWeight {
    void Describe(engine::Fields& fields);
    float GetWeight() const override { return Weight; }

    float Weight = 1;
    engine::Template<AbstractPickUpItem> PickUpItemPrefab;
    std::shared_ptr<game::RewardData> RewardData;
};

}  // namespace game
