#include "game/combat/health/ReflectDamageLogic.h"

#include <cmath>
#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/ITargetData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/core/EffectController.h"

namespace game {
namespace {

engine::Sequence Reflect(std::shared_ptr<ITargetData> from, std::shared_ptr<ITargetData> target, float damage,
                         ReflectDamageData data) {
    if (target->Health().IsDie()) co_return;
    // A record that lacks its effect or its point is reported, like any other effect spawned on its own.
    EffectController::Instance().Spawn({data.Effect, target->BuffPoint(), target->CenterPoint()});

    co_await engine::Seconds(data.Delay);
    if (!target->Health().IsDie()) DamageManager::Damage(from.get(), *target, damage, {}, false);
}

}  // namespace

void ReflectDamageData::Describe(engine::Fields& fields) {
    fields.Optional("ReflectDamageMultiplier", ReflectDamageMultiplier);
    fields.Optional("Delay", Delay);
    fields.Optional("Effect", Effect);
}

ReflectDamageLogic::ReflectDamageLogic(std::weak_ptr<ITargetData> from, const ReflectDamageData& data)
    : _from(std::move(from)), _data(data) {}

void ReflectDamageLogic::StartReflect(ITargetData* target, float damage) const {
    if (target == nullptr || _data.ReflectDamageMultiplier <= 0) return;
    const float returned = std::ceil(_data.ReflectDamageMultiplier * damage);

    // The owner is no host for it: the hit may have been the one that hides the owner.
    GameController::Instance().StartSequence(Reflect(_from.lock(), target->shared_from_this(), returned, _data));
}

}  // namespace game
