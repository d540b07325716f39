#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/economy/pickups/SpawnRewardsData.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class SpawnRewardHolder;

/// Keeps a few timed bonuses lying on the map, as the current quest prescribes.
class SpawnRewardsController final : public Singleton<SpawnRewardsController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    /// Takes the settings of the current quest, if there is one.
    void TryFindDatas();

private:
    struct Placed {
        std::shared_ptr<SpawnRewardHolder> holder;
        engine::Subscription ended;
    };

    void OnFrame(float deltaTime) override;

    bool IsFull() const;
    void UpdateHolders(float deltaTime);
    void TrySpawnReward();
    engine::Ref<engine::Transform> PickFreePoint() const;
    const SpawnRewardData* PickReward() const;
    void Track(std::shared_ptr<SpawnRewardHolder> holder);

    engine::Ref<SpawnRewardPoints> _rewardPoints;
    std::optional<SpawnRewardsData> _rewardsDatas;
    std::vector<Placed> _holders;
    WaitTimeLogic _trySpawnWaitTimeLogic;
    ConditionSubscriber _activateConditionSubscriber;
};

}  // namespace game
