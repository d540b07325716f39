#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "game/combat/health/HealthBarHolder.h"
#include "game/combat/health/ReflectDamageLogic.h"

namespace game {

class ITargetData;

/// The hit points of anything that can be damaged. It counts as dead until it is first filled.
class Health final : public IGetCurrentHp, public IGetMaxHp, public std::enable_shared_from_this<Health> {
public:
    /// Once per death, with the killer or null.
    engine::Event<ITargetData*> OnDie;

    /// With the attacker or null, and the hit points that were removed.
    engine::Event<ITargetData*, float> OnGetDamage;

    void Init(const game::HealthBarHolder& healthBarHolder);

    float CurrentHp() const override { return _currentHp; }
    float MaxHp() const override { return _baseMaxHp + _baseMaxHp * _buffMaxHpPercent; }
    bool HasHp() const { return _currentHp > 0; }
    bool IsDie() const { return _isDie || !HasHp(); }
    bool IsFullHp() const { return _currentHp >= MaxHp(); }
    const game::HealthBarHolder& HealthBarHolder() const { return _healthBarHolder; }

    /// Returns whether this was the hit that killed.
    bool Damage(ITargetData* from, float damage);
    void Add(float regenHp);
    void RespawnWithMaxHp();
    void Respawn(float newHp);

    // Raising the maximum never raises the current hit points.
    void SetBaseMaxHp(float baseMaxHp);
    void SetBuffMaxHpPercent(float buffMaxHpPercent);

    void SetReflectDamageLogic(const ReflectDamageLogic& logic) { _reflectDamageLogic = logic; }

    /// For an owner that is destroyed alive: from now on it reads as dead, and nobody is told.
    void Abandon();

private:
    void SetCurrentHp(float hp);
    void CheckDeath(ITargetData* killer);

    float _currentHp = 0;
    float _baseMaxHp = 0;
    float _buffMaxHpPercent = 0;
    bool _isDie = false;
    game::HealthBarHolder _healthBarHolder;
    std::optional<ReflectDamageLogic> _reflectDamageLogic;
};

}  // namespace game
