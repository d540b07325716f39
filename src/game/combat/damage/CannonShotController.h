#pragma once

#include "game/combat/damage/DamageRule.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// The cannon strike: the camera shakes, shells fall, and then everyone on the arena is hit, friend or foe.
class CannonShotController final : public Singleton<CannonShotController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Strikes are neither queued nor refused. The handle runs until this one has dealt its damage.
    engine::TaskHandle Play(CloneSide from, float damage);

    /// Raised by every strike and lowered when one deals its damage, even while an overlapping one is still on its
    /// way: the arena events hold back for a single strike's span.
    bool IsDuringShot() const;

private:
    engine::Sequence Strike(DamageInfo hit);
    static engine::Sequence Repeat(AoeEffectData effect);

    float _aoeEffectDelay = 0.5f;
    float _shotAfterEffectDelay = 3.5f;
    std::vector<AoeEffectData> _aoeDatas;
    AllDamageOnArenaRule _damageRule;
    bool _isDuringShot = false;
};

}  // namespace game
