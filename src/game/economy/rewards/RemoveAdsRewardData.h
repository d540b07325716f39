#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

/// A reward that turns the banner and the interstitials off for good.
class RemoveAdsRewardData final : public RewardData {
public:
    void GiveReward() override;
};

}  // namespace game
