#include "game/combat/health/Health.h"

#include <algorithm>

namespace game {

void Health::Init(const game::HealthBarHolder& healthBarHolder) {
    _healthBarHolder = healthBarHolder;
    _healthBarHolder.UpdateHealthBar();
}

bool Health::Damage(ITargetData* from, float damage) {
    const float before = _currentHp;
    const float removed = std::min(_currentHp, damage);
    SetCurrentHp(_currentHp - removed);

    const bool hasChanged = _currentHp != before;
    if (hasChanged) {
        if (_reflectDamageLogic) _reflectDamageLogic->StartReflect(from, damage);
        OnGetDamage.Raise(from, removed);
    }
    _healthBarHolder.UpdateHealthBar();
    CheckDeath(from);

    // Asked last, because a receiver of the death may have revived it.
    return hasChanged && IsDie();
}

void Health::Add(float regenHp) {
    SetCurrentHp(_currentHp + regenHp);
    _healthBarHolder.UpdateHealthBar();
    CheckDeath(nullptr);
}

void Health::RespawnWithMaxHp() {
    Respawn(MaxHp());
}

void Health::Respawn(float newHp) {
    _isDie = false;
    SetCurrentHp(newHp);
    _healthBarHolder.UpdateHealthBar();
}

void Health::SetBaseMaxHp(float baseMaxHp) {
    _baseMaxHp = baseMaxHp;
    SetCurrentHp(_currentHp);
}

void Health::SetBuffMaxHpPercent(float buffMaxHpPercent) {
    _buffMaxHpPercent = buffMaxHpPercent;
    SetCurrentHp(_currentHp);
}

void Health::Abandon() {
    _isDie = true;
    _currentHp = 0;
}

void Health::SetCurrentHp(float hp) {
    _currentHp = std::max(0.0f, std::min(hp, MaxHp()));
}

void Health::CheckDeath(ITargetData* killer) {
    if (_isDie || HasHp()) return;
    _isDie = true;
    OnDie.Raise(killer);
}

}  // namespace game
