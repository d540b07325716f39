/*
 * Binds the settings of a pick-up item to content fields, all optional, so an omitted one keeps
 * its default from the struct.
 */
#include "game/economy/pickups/PickUpItemData.h"

#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void PickUpItemData::Describe(engine::Fields& fields) {
    fields.Optional("PickUpDelay", PickUpDelay);
    fields.Optional("IsInitManually", IsInitManually);
    fields.Optional("RewardData", RewardData);
    fields.Optional("IsNeedSave", IsNeedSave);
    fields.Optional("SaveId", SaveId);
}

}  // namespace game
