#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "game/economy/pickups/SpawnRewardData.h"

namespace game {

class ConditionData;
class SpawnRewardPoints;

/// Which timed bonuses a quest scatters over the map, where and how often.
struct SpawnRewardsData {
    void Describe(engine::Fields& fields);

    int MaxCountSpawnRewards = 2;
    int CountSpawnRewardsAtTime = 1;
    float DelayTrySpawnReward = 10;
    float LifeTimeReward = 60;
    std::shared_ptr<ConditionData> ActivateCondition;
    engine::Template<SpawnRewardPoints> SpawnRewardPointsPrefab;
    std::vector<SpawnRewardData> RewardDatas;
};

}  // namespace game
