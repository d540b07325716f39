/*
 * Plays a cannon strike as a timed sequence that shakes the camera, launches the area effects and
 * then deals arena-wide damage. Each effect runs in a sequence of its own, so its repeats never
 * postpone the damage. With the default delays the hit lands 0.5 + 3.5 = 4 seconds after the
 * start.
 */
#include "game/combat/damage/CannonShotController.h"

#include "engine/content/Fields.h"
#include "game/combat/camera/CameraShaker.h"
#include "game/framework/core/CameraController.h"
#include "game/framework/core/EffectController.h"

namespace game {

void CannonShotController::Describe(engine::Fields& fields) {
    fields.Optional("_aoeEffectDelay", _aoeEffectDelay);
    fields.Optional("_shotAfterEffectDelay", _shotAfterEffectDelay);
    fields.Optional("_aoeDatas", _aoeDatas);
}

engine::TaskHandle CannonShotController::Play(CloneSide from, float damage) {
    return StartSequence(Strike({.FromSide = from, .Damage = damage, .IsShowKillText = true}));
}

bool CannonShotController::IsDuringShot() const {
    return _isDuringShot;
}

engine::Sequence CannonShotController::Strike(DamageInfo hit) {
    _isDuringShot = true;
    CameraController::Instance().CameraShaker().Shake();
    co_await engine::Seconds(_aoeEffectDelay);

    for (const AoeEffectData& effect : _aoeDatas) StartSequence(Repeat(effect));
    co_await engine::Seconds(_shotAfterEffectDelay);

    _damageRule.Damage(hit);
    _isDuringShot = false;
}

// Taken by value, so the suspended sequence owns its data. Delay 1, RepeatTime 2 and RepeatCount 3
// spawn at 1, 3 and 5 seconds.
engine::Sequence CannonShotController::Repeat(AoeEffectData effect) {
    co_await engine::Seconds(effect.Delay);
    for (int count = 0; count < effect.RepeatCount; ++count) {
        EffectController::Instance().Spawn(effect);
        co_await engine::Seconds(effect.RepeatTime);
    }
}

}  // namespace game
