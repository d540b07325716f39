#pragma once

#include "engine/scene/Template.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

class CustomEffect;

/// What a side's new clones gain. The bonuses are fractions: 0.5 is half as much again.
class CloneBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    float AddDamagePercent = 0;
    float AddMaxHpPercent = 0;
    float AddMoveSpeedPercent = 0;
    float AddAttackSpeedPercent = 0;
    engine::Template<CustomEffect> BuffEffect;
    engine::Template<> BuffIconPrefab;  ///< Shown on the capsules.
};

/// Makes the player's buildings spawn stronger clones for a while.
class CloneBuff final : public TimedBuff {
public:
    CloneBuff(const game::CloneBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Deactivate() override;

    const game::CloneBuffAsset& CloneBuffAsset;

private:
    void Apply() override;
};

}  // namespace game
