#pragma once

#include <memory>
#include <optional>

#include "game/economy/rewards/RewardData.h"
#include "game/framework/conditions/UnlockLogic.h"

namespace game {

class DestroyController;

/// Stands for the best reward of a table that has been unlocked so far. That one is given without the context: no
/// multiplier, effect or counter.
class UpgradeRewardData final : public RewardData {
public:
    void Describe(engine::Fields& fields) override;
    void GiveReward() override;
    RewardData* GetReward() override;

private:
    GeneralUnlockData<std::shared_ptr<RewardData>> _rewardData;
    std::optional<UnlockLogic<std::shared_ptr<RewardData>>> _unlockLogic;
    engine::Ref<DestroyController> _clearedBy;  ///< Empty once the scene in which the logic listened has ended.
};

}  // namespace game
