/*
 * Gives abilities their common parts: a cooldown, the test whether an attack is possible, and a
 * swing paced by animation events. StartSwing fires the trigger and subscribes to the context's
 * events, which later deliver the blow and the end of the swing. The unit's data is reached
 * through _context.
 */
#include "game/combat/abilities/Ability.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/combat/abilities/AbilityUnitAI.h"
#include "game/combat/equipment/IAnimatorHolder.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/helpers/TransformRotator.h"

namespace game {

void Ability::UpdateCooldown(float delta) {
    // Stops at zero: 0.3 left and a delta of 0.5 give 0, not -0.2.
    _cooldown = std::max(_cooldown - delta, 0.0f);
}

IAbilityUnitData& Ability::Data() const {
    return _context.Data();
}

AbstractEnemyData& Ability::EnemyData() const {
    return Data().EnemyData();
}

bool Ability::IsAlive() const {
    return !Data().Health().IsDie();
}

void Ability::SetTrigger(std::string_view name) const {
    Data().AnimatorHolder().SetTrigger(name);
}

// Keeps the present enemy while it can be attacked. The nearest one stays set even if the second
// test fails.
bool Ability::CanAttackOrRetarget() {
    if (CanAttack()) return true;
    ITargetData* nearest = Data().GetNearestEnemy();
    if (nearest == nullptr) return false;
    EnemyData().SetEnemy(nearest);
    return CanAttack();
}

void Ability::StartSwing(std::string_view triggerName, float cooldown, std::function<void()> onBlow) {
    SetTrigger(triggerName);
    _animationEvents += _context.OnAttackAnim.Subscribe(std::move(onBlow));
    // The end event only clears the flag; StopSwing ends the subscriptions.
    _animationEvents += _context.OnEndAttackAnim.Subscribe([this] { _isSwinging = false; });
    _isSwinging = true;
    _cooldown = cooldown;
}

void Ability::StopSwing() {
    _isSwinging = false;
    _animationEvents.End();
    Data().TransformRotator().EndRotation();
}

bool Ability::CanAttack() const {
    return IsAlive() && IsReady() && Data().IsNearEnemy();
}

// Must run before ShowEffect, which uses _bossData without a test.
void IBossAbility::Prepare() {
    _bossData = dynamic_cast<BossAIData*>(&Data());
    if (_bossData == nullptr) throw std::logic_error("a boss's ability is listed on a unit that is no boss");
}

void IBossAbility::ShowEffect(engine::Template<CustomEffect> effect) const {
    if (const auto point = _bossData->BuffPoint())
        EffectController::Instance().Spawn(effect, nullptr, point->Position());
}

}  // namespace game
