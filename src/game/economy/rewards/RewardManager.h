#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/economy/rewards/ContextRewardData.h"

namespace game {

class RewardData;

/// The one way to give rewards. Without a context, items come at their own counts and nothing is shown.
class RewardManager final {
public:
    RewardManager() = delete;

    static void TryGiveReward(std::shared_ptr<RewardData> reward,
                              const std::optional<ContextRewardData>& context = std::nullopt);
    static void TryGiveReward(const std::vector<std::shared_ptr<RewardData>>& rewards,
                              const std::optional<ContextRewardData>& context = std::nullopt);
};

}  // namespace game
