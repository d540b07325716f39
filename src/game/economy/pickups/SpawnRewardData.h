#pragma once

#include <memory>

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"
#include "game/framework/helpers/IGetWeight.h"

namespace engine {
class Fields;
class Mistakes;
}  // namespace engine

namespace game {

class AbstractPickUpItem;
class RewardData;

/// One of the bonuses that can appear on the map, and how likely it is.
struct SpawnRewardData final : IGetWeight {
    void Describe(engine::Fields& fields);
    void Check(engine::Mistakes& mistakes) const;
    float GetWeight() const override { return Weight; }

    float Weight = 1;
    engine::Template<AbstractPickUpItem> PickUpItemPrefab;
    std::shared_ptr<game::RewardData> RewardData;
    engine::Location Where;  ///< Where the content wrote it.
};

}  // namespace game
