#include "game/economy/pickups/SpawnRewardData.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void SpawnRewardData::Describe(engine::Fields& fields) {
    fields.Optional("Weight", Weight);
    fields.Optional("PickUpItemPrefab", PickUpItemPrefab);
    fields.Optional("RewardData", RewardData);
}

// Drawn without a template, a bonus or a piece of loot is not placed, and play logs it at every draw.
void SpawnRewardData::Check(engine::Mistakes& mistakes) const {
    if (!PickUpItemPrefab) mistakes.Add(Where, "PickUpItemPrefab is left out, so nothing would be placed");
}

}  // namespace game
