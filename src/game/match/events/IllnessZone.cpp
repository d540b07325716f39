/*
 * Spawns its effects in Init and strikes the whole arena at an interval, until it is destroyed and
 * takes the effects with it. Each Hit starts the wait for the next one, which keeps the cycle
 * going.
 */
#include "game/match/events/IllnessZone.h"

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageInfo.h"
#include "game/combat/damage/DamageRule.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/core/EffectController.h"

namespace game {

void IllnessZoneData::Describe(engine::Fields& fields) {
    fields.Optional("Damage", Damage);
    fields.Optional("DamageInterval", DamageInterval);
    fields.Optional("FromSide", FromSide);
}

void IllnessZone::Describe(engine::Fields& fields) {
    fields.Optional("_customEffectDatas", _customEffectDatas);
}

void IllnessZone::Init(const IllnessZoneData& data) {
    _data = data;
    for (const CustomEffectData& effect : _customEffectDatas) {
        // Effects that fail validation are left out, so _effects can be shorter than the authored
        // list.
        if (effect.Validate(false)) _effects.emplace_back(EffectController::Instance().Spawn(effect));
    }
    _damageTimeLogic.Restart(_data.DamageInterval);
}

void IllnessZone::OnFrame(float deltaTime) {
    _damageTimeLogic.TryUpdateWait(deltaTime, [this] { Hit(); });
}

void IllnessZone::OnDestroy() {
    for (const auto& effect : _effects) {
        if (effect) effect->Owner().Destroy();
    }
}

void IllnessZone::Hit() {
    // The same side is both source and exception, so the strike never hurts the side it is dealt
    // for.
    AllDamageOnArenaRule().Damage({.FromSide = _data.FromSide, .Damage = _data.Damage, .ExceptSide = _data.FromSide});
    _damageTimeLogic.Restart(_data.DamageInterval);
}

}  // namespace game
