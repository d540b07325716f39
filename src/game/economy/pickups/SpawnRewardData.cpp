#include "game/economy/pickups/SpawnRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void SpawnRewardData::Describe(engine::Fields& fields) {
    fields.Optional("Weight", Weight);
    fields.Optional("PickUpItemPrefab", PickUpItemPrefab);
    fields.Optional("RewardData", RewardData);
}

}  // namespace game
