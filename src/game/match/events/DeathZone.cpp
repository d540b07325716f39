/*
 * Runs two timers in a chain: the interval leads to Warn, which starts the delay, and the delay
 * leads to Hit. A lock holds both timers, and Unlock begins a new cycle.
 */
#include "game/match/events/DeathZone.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/combat/damage/DamageInfo.h"
#include "game/combat/damage/DamageRule.h"
#include "game/framework/core/EffectController.h"

namespace game {

void DeathZone::Describe(engine::Fields& fields) {
    fields.Optional("_customEffectData", _customEffectData);
    fields.Optional("_animator", _animator);
    fields.Optional("_damageAnim", _damageAnim);
}

void DeathZone::Init(const DeathZoneData& data) {
    _data = data;
    _damageIntervalLogic.Restart(_data.DamageInterval);
}

void DeathZone::Unlock() {
    _isLocked = false;
    _damageDelayLogic.Clear();
    _damageIntervalLogic.Restart(_data.DamageInterval);
}

void DeathZone::OnFrame(float deltaTime) {
    if (_isLocked) return;
    _damageIntervalLogic.TryUpdateWait(deltaTime, [this] { Warn(); });
    _damageDelayLogic.TryUpdateWait(deltaTime, [this] { Hit(); });
}

void DeathZone::Warn() {
    // Hit uses this stored spot, not the place where the zone is by then.
    _centerDamagePoint = GetTransform().Position();
    if (_customEffectData.Validate(false)) EffectController::Instance().Spawn(_customEffectData);
    if (_animator) _animator->PlayFromStart(_damageAnim);
    _damageDelayLogic.Restart(_data.DamageDelay);
    // The interval counts from warning to warning, not from the hit: with the defaults, a warning
    // at 1 s hits at 1.5 s, and the next warning comes at 2 s.
    _damageIntervalLogic.Restart(_data.DamageInterval);
}

void DeathZone::Hit() const {
    AllDamageUnitsInRadiusRule(_data.DamageInRadiusData).Damage({.CenterPoint = _centerDamagePoint});
}

}  // namespace game
