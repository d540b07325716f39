/*
 * Holds the one buff that the reward starts, which is either read from content or set in code.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

class BuffAsset;

/// A reward that starts a buff.
class GiveBuffRewardData final : public RewardData {
public:
    void Describe(engine::Fields& fields) override;
    void GiveReward() override;

    const game::BuffAsset* BuffAsset() const { return _buffAsset; }
    void InitBuff(const game::BuffAsset* buffAsset) { _buffAsset = buffAsset; }

private:
    // Not owned, so the asset must outlive this reward. Null makes the give do nothing.
    const game::BuffAsset* _buffAsset = nullptr;
};

}  // namespace game
