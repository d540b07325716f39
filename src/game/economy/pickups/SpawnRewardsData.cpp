/*
 * Names the content fields of a quest's timed bonuses, all optional, beside header defaults of at
 * most 2 bonuses at once, 1 try at a time, a delay of 10 and a life time of 60.
 */
#include "game/economy/pickups/SpawnRewardsData.h"

#include "engine/content/Fields.h"
#include "game/economy/pickups/SpawnRewardPoints.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void SpawnRewardsData::Describe(engine::Fields& fields) {
    fields.Optional("MaxCountSpawnRewards", MaxCountSpawnRewards);
    fields.Optional("CountSpawnRewardsAtTime", CountSpawnRewardsAtTime);
    fields.Optional("DelayTrySpawnReward", DelayTrySpawnReward);
    fields.Optional("LifeTimeReward", LifeTimeReward);
    fields.Optional("ActivateCondition", ActivateCondition);
    fields.Optional("SpawnRewardPointsPrefab", SpawnRewardPointsPrefab);
    fields.Optional("RewardDatas", RewardDatas);
}

}  // namespace game
