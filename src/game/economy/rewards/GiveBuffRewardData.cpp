/*
 * Adds the configured buff to the running ones, counts it in the statistics and then shows the
 * collect effect. Without a buff nothing happens.
 */
#include "game/economy/rewards/GiveBuffRewardData.h"

#include "engine/content/Fields.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"

namespace game {

void GiveBuffRewardData::Describe(engine::Fields& fields) {
    fields.Optional("_buffAsset", _buffAsset);
}

void GiveBuffRewardData::GiveReward() {
    if (_buffAsset == nullptr) return;
    BuffController& buffs = BuffController::Instance();
    // A refused buff leaves before the statistics and the effect, so neither reports a buff that
    // was not added.
    if (_buffAsset->DontUseWithSameType && buffs.HasBuff(*_buffAsset)) return;

    buffs.AddBuff(*_buffAsset);
    StatisticController::Instance().AddBuff(*_buffAsset);
    TryShowCollectEffect();
}

}  // namespace game
