/*
 * Holds what a soldier does in each state and when it leaves it. Start sets up animation and
 * movement, DoUpdate or an animation event notices that the state is done, and End lets the
 * resolver pick the successor. Since End starts that successor at once, a state has to stop acting
 * after it.
 */
#include "game/combat/ai/UnitAIStates.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/ai/UnitAI.h"
#include "game/combat/ai/UnitActionResolver.h"
#include "game/combat/equipment/AnimationNames.h"
#include "game/combat/units/UnitAIData.h"
#include "game/framework/helpers/TransformRotator.h"

namespace game {

void FreeAIState::Describe(engine::Fields& fields) {
    UnitAIState::Describe(fields);
    fields.Optional("_waitTime", _waitTime);
}

void FreeAIState::Start() {
    _waitLogic.Restart(_waitTime);
}

void FreeAIState::DoUpdate(float delta) {
    _waitLogic.TryUpdateWait(delta, [this] {
        // The placeholder would only name Free again, so the state stays as it is until the real
        // resolver is in.
        if (!Data().Resolver().IsPlaceholder()) End();
    });
}

void MoveToTeleportAIState::Start() {
    PlayStartAnimation();
    UpdatePosition();
}

void MoveToTeleportAIState::DoUpdate(float /*delta*/) {
    if (Data().IsOnArena()) End();
}

void PatrolAIState::Describe(engine::Fields& fields) {
    UnitAIState::Describe(fields);
    fields.Optional("_idleTime", _idleTime);
}

void PatrolAIState::Start() {
    PlayFromStart(RunAnimName);
    UpdatePosition();
}

void PatrolAIState::DoUpdate(float delta) {
    // Without the IsWait test, a soldier standing at its point would restart the rest every frame
    // and never move on.
    if (!_idleLogic.IsWait() && AIUnitUtils::IsNearTarget(Data().MoveAgent())) Rest();
    _idleLogic.TryUpdateWait(delta, [this] { UpdatePosition(); });
    if (EnemyData().HasEnemy()) End();
}

void PatrolAIState::UpdatePosition() {
    UnitAIState::UpdatePosition();
    // A soldier sent to where it already stands, as without a route, does not start running on the
    // spot.
    if (!AIUnitUtils::IsNearTarget(Data().MoveAgent())) Animator().Play(RunAnimName);
}

void PatrolAIState::Rest() {
    if (Animator().CurrentState() != IdleAnimName) Animator().Play(IdleAnimName);
    _idleLogic.Restart(_idleTime);
}

void MoveToTargetAIState::Describe(engine::Fields& fields) {
    UnitAIState::Describe(fields);
    fields.Optional("_updatePositionTime", _updatePositionTime);
}

void MoveToTargetAIState::Start() {
    PlayStartAnimation();
    UpdatePosition();
}

void MoveToTargetAIState::DoUpdate(float delta) {
    _updatePositionLogic.TryUpdateWait(delta, [this] { UpdatePosition(); });
    // A re-path that found the enemy gone has ended the state already. Ending it again would go on from the
    // next state, through a chase with nobody to chase and back, and skip a point of the patrol route.
    if (Context().CurrentActionType() != Type()) return;
    EndIfDone();
}

void MoveToTargetAIState::EndIfDone() {
    if (!EnemyData().HasEnemy() || Data().IsNearEnemy()) End();
}

void MoveToTargetAIState::UpdatePosition() {
    if (!EnemyData().HasEnemy()) return EndIfDone();
    UnitAIState::UpdatePosition();
    _updatePositionLogic.SetMaxWaitTime(_updatePositionTime);
    _updatePositionLogic.Start();
}

void AttackAIState::Start() {
    PlayStartAnimation();
    StopMove();
    // Clear drops both subscriptions, or a soldier that has left the state would go on striking.
    _animationEvents += Context().OnAttackAnim.Subscribe([this] { Data().StrikeEnemy(); });
    _animationEvents += Context().OnEndAttackAnim.Subscribe([this] { EndSwing(); });
    Data().TryTurnToEnemy();
}

void AttackAIState::End() {
    // The turn towards the enemy must not run on into the next state.
    Data().TransformRotator().EndRotation();
    UnitAIState::End();
}

void AttackAIState::EndSwing() {
    // An enemy that stepped out of reach during the swing is chased again; one still near is
    // turned to for the next swing.
    if (!Data().IsNearEnemy()) return End();
    Data().TryTurnToEnemy();
}

void DieAIState::Start() {
    PlayFromStart(DieAnimName);
    StopMove();
}

void SearchMiningObjectAIState::Start() {
    PlayFromStart(IdleAnimName);
}

void SearchMiningObjectAIState::DoUpdate(float /*delta*/) {
    if (!EnemyData().HasEnemy()) {
        if (ITargetData* node = Data().GetNearestMiningObject()) EnemyData().SetEnemy(node);
    }
    // Without a find the resolver names this same state, so the search repeats with each update;
    // with one it names the chase.
    End();
}

}  // namespace game
