#include "game/economy/rewards/RewardManager.h"

#include "game/economy/rewards/RewardData.h"

namespace game {

namespace {

/// Lends a context to a reward for one give, however that ends: the reward is shared by all who give it.
class ContextScope {
public:
    ContextScope(RewardData& reward, const std::optional<ContextRewardData>& context) : _reward(reward) {
        _reward.InitContext(context);
    }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
    ~ContextScope() { _reward.ClearContext(); }

private:
    RewardData& _reward;
};

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy holds the reward, whose giving may drop its owner.
void RewardManager::TryGiveReward(std::shared_ptr<RewardData> reward, const std::optional<ContextRewardData>& context) {
    if (!reward) return;
    const ContextScope scope(*reward, context);
    reward->GiveReward();
}

void RewardManager::TryGiveReward(const std::vector<std::shared_ptr<RewardData>>& rewards,
                                  const std::optional<ContextRewardData>& context) {
    for (const auto& reward : rewards) TryGiveReward(reward, context);
}

}  // namespace game
