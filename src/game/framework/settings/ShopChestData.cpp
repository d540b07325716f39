/*
 * Lists the free chest's cooldown, reward and placement name as optional authored fields, each
 * under its member's own name.
 */
#include "game/framework/settings/ShopChestData.h"

#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void ShopChestData::Describe(engine::Fields& fields) {
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("RewardData", RewardData);
    fields.Optional("PlacementName", PlacementName);
}

}  // namespace game
