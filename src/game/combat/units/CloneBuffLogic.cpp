/*
 * Keeps running totals of speed bonuses for one soldier and applies them to its navigation agent
 * and animator.
 */
#include "game/combat/units/CloneBuffLogic.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/equipment/IAnimatorHolder.h"
#include "game/combat/units/MoveAgent.h"
#include "game/framework/core/Facade.h"

namespace game {

CloneBuffLogic::CloneBuffLogic(MoveAgent& moveAgent, engine::Ref<IAnimatorHolder> animatorHolder)
    : _moveAgent(moveAgent), _animatorHolder(animatorHolder), _defaultSpeed(moveAgent.Agent().Speed()) {}

// Always worked out from the default speed, so bonuses add and do not compound: at speed 4, two
// calls with 0.25 give 6 and an animation multiplier of 1.5. A negative fraction takes a bonus
// back.
void CloneBuffLogic::AddMoveSpeed(float addMoveSpeedPercent) {
    _addMoveSpeedPercent += addMoveSpeedPercent;
    _moveAgent->Agent().SetSpeed(_defaultSpeed + _addMoveSpeedPercent * _defaultSpeed);
    _animatorHolder->GetAnimator()->SetFloat(Facade::Settings().MoveSpeedMultiplierName, 1 + _addMoveSpeedPercent);
}

void CloneBuffLogic::AddAttackSpeed(float addAttackSpeedPercent) {
    _addAttackSpeedPercent += addAttackSpeedPercent;
    _animatorHolder->GetAnimator()->SetFloat(Facade::Settings().AttackSpeedMultiplierName, 1 + _addAttackSpeedPercent);
}

}  // namespace game
