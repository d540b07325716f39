#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/IGetBuffUIIcon.h"

namespace game {

class CustomEffect;

/// A potion. The bonuses are fractions: 0.5 is half as much again.
class PlayerBuffAsset final : public BuffAsset, public IGetBuffUIIcon {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    const engine::Sprite* GetBuffUIIcon() const override { return BuffIcon; }

    float AddDamagePercent = 0;
    float AddMaxHpPercent = 0;
    engine::Template<CustomEffect> BuffEffect;
    const engine::Sprite* BuffIcon = nullptr;
};

/// Makes the hero hit harder or last longer for a while.
class PlayerBuff final : public TimedBuff {
public:
    static inline engine::StaticEvent<> OnEnded;

    PlayerBuff(const PlayerBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Deactivate() override;

private:
    void Apply() override;

    const PlayerBuffAsset& _playerBuffAsset;
};

}  // namespace game
