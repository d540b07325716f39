#pragma once

#include <vector>

#include "game/combat/damage/DamageRule.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// The cannon strike: the camera shakes, shells fall, and then everyone on the arena is hit, friend or foe.
class CannonShotController final : public Singleton<CannonShotController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Strikes may overlap. The handle runs until this one has dealt its damage.
    engine::TaskHandle Play(CloneSide from, float damage);

    /// Whether any strike has yet to deal its damage.
    bool IsDuringShot() const;

private:
    engine::Sequence Strike(DamageInfo hit);
    static engine::Sequence Repeat(AoeEffectData effect);

    float _aoeEffectDelay = 0.5f;
    float _shotAfterEffectDelay = 3.5f;
    std::vector<AoeEffectData> _aoeDatas;
    AllDamageOnArenaRule _damageRule;
    std::vector<engine::TaskHandle> _strikes;
};

}  // namespace game
