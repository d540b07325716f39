#pragma once

#include <memory>
#include <vector>

#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

class RewardData;

/// An aid kit; it has nothing to configure.
class AidKitBuffAsset final : public BuffAsset {};

/// Heals a living hero to full.
class AidKitBuff final : public InstantBuff {
public:
    AidKitBuff(const AidKitBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Activate() override;
};

/// Rewards, packed as a buff so that whatever offers buffs can offer them.
class GiveRewardBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<std::shared_ptr<RewardData>> RewardDatas;
};

/// Gives its asset's rewards.
class GiveRewardBuff final : public InstantBuff {
public:
    GiveRewardBuff(const GiveRewardBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Activate() override;

private:
    const GiveRewardBuffAsset& _giveRewardBuffAsset;
};

/// One shot of the arena cannon.
class ShotCannonBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;

    float Damage = 100;
};

/// Fires the arena cannon in the player's name.
class ShotCannonBuff final : public InstantBuff {
public:
    ShotCannonBuff(const ShotCannonBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Activate() override;

private:
    const ShotCannonBuffAsset& _shotCannonBuffAsset;
};

}  // namespace game
