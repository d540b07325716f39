/*
 * Lets a state act on its soldier through the context that Init stores, so none of these helpers
 * works before it.
 */
#include "game/combat/ai/UnitAIState.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/combat/ai/UnitAI.h"
#include "game/combat/ai/UnitActionResolver.h"
#include "game/combat/equipment/IAnimatorHolder.h"
#include "game/combat/units/MoveAgent.h"
#include "game/combat/units/UnitAIData.h"

namespace game {

void UnitAIState::Describe(engine::Fields& fields) {
    fields.Optional("_startStateAnimName", _startStateAnimName);
}

void UnitAIState::End() {
    // The resolver reads the current state's type, so it is asked before the change; on return the
    // next state has already started.
    _context->ChangeState(Data().Resolver().GetNextAction());
}

void UnitAIState::UpdatePosition() {
    // On patrol each GetNextPosition also advances the route, so an extra call skips a point.
    Data().MoveAgent().MoveTo(Data().Resolver().GetNextPosition());
}

UnitAIData& UnitAIState::Data() const {
    return _context->Data();
}

CloneEnemyData& UnitAIState::EnemyData() const {
    return Data().CloneEnemyData();
}

engine::Animator& UnitAIState::Animator() const {
    return *Data().AnimatorHolder().GetAnimator();
}

void UnitAIState::StopMove() const {
    Data().MoveAgent().StopMove();
}

void UnitAIState::PlayFromStart(std::string_view animation) const {
    Animator().PlayFromStart(animation);
}

}  // namespace game
