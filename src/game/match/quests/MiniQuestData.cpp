/*
 * Binds a mini-quest's fields to their content names; only the target is required, so a name or a
 * reward may be left out.
 */
#include "game/match/quests/MiniQuestData.h"

#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void MiniQuestData::Describe(engine::Fields& fields) {
    fields.Required("TargetCount", TargetCount);
    fields.Optional("Name", Name);
    fields.Optional("RewardData", RewardData);
}

}  // namespace game
