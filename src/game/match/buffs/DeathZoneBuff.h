#pragma once

#include "engine/scene/Template.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/events/DeathZoneData.h"

namespace game {

class DeathZone;

/// A death zone for the hero to carry.
class DeathZoneBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<DeathZone> DeathZonePrefab;
    game::DeathZoneData DeathZoneData;
};

/// Surrounds the hero with a death zone for a while.
class DeathZoneBuff final : public TimedBuff {
public:
    DeathZoneBuff(const DeathZoneBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Deactivate() override;

private:
    void Apply() override;

    const DeathZoneBuffAsset& _deathZoneBuffAsset;
    engine::Ref<DeathZone> _deathZone;
};

}  // namespace game
