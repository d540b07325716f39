/*
 * Names a soldier's next state and destination from its current state and whether it has an enemy.
 * Fighters and miners share the chase and strike cycle in NextActionOr and differ in the idle
 * action. A fighter also counts as a user of one patrol route between Init and Clear.
 */
#include "game/combat/ai/UnitActionResolver.h"

#include "game/combat/ai/UnitAI.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/UnitAIData.h"
#include "game/framework/helpers/Errors.h"

namespace game {

UnitAIData& UnitActionResolver::Data() const {
    return _context->Data();
}

CloneEnemyData& UnitActionResolver::EnemyData() const {
    return Data().CloneEnemyData();
}

UnitActionType UnitActionResolver::CurrentActionType() const {
    return _context->CurrentActionType();
}

UnitActionType UnitActionResolver::NextActionOr(UnitActionType idleAction) const {
    using enum UnitActionType;
    const UnitActionType current = CurrentActionType();
    if (current != Free && current != MoveToTarget && current != Attack && current != idleAction) {
        ThrowOutOfRange("CurrentActionType", "not found type = " + engine::NameOf(current));
    }
    if (!EnemyData().HasEnemy()) return idleAction;
    // A chase ends in an attack; from Free, Attack or the idle action the enemy has to be reached
    // first.
    return current == MoveToTarget ? Attack : MoveToTarget;
}

std::optional<engine::Vec3> UnitActionResolver::EnemyPosition() const {
    if (!EnemyData().HasEnemy()) return std::nullopt;
    return EnemyData().Enemy()->PositionHolder().GetAttackPosition(OwnPosition());
}

engine::Vec3 UnitActionResolver::OwnPosition() const {
    return Data().PositionHolder().GetPosition();
}

UnitActionType AttackActionResolver::GetNextAction() const {
    // Patrol ends only for an enemy, so none is looked up here; should it be gone, the chase ends
    // itself in its Start.
    if (CurrentActionType() == UnitActionType::Patrol) return UnitActionType::MoveToTarget;
    return NextActionOr(UnitActionType::Patrol);
}

engine::Vec3 AttackActionResolver::GetNextPosition() {
    // While there is an enemy the route does not advance, so the patrol later resumes at the point
    // that was next.
    if (const auto enemy = EnemyPosition()) return *enemy;
    // The HasPoints test matters, as an empty route would throw.
    return _path && _path->HasPoints() ? _path->GetPositionAndUpdate() : OwnPosition();
}

void AttackActionResolver::Init() {
    _path = CloneController::Instance().PathData().GetPath(Data().CloneSide);
    if (_path) _path->Select();
}

void AttackActionResolver::Clear() {
    if (_path) _path->Clear();
}

engine::Vec3 MiningActionResolver::GetNextPosition() {
    return EnemyPosition().value_or(OwnPosition());
}

std::unique_ptr<UnitActionResolver> UnitActionFactory::GetResolver(UnitAI& context) {
    if (HasFlag(context.Data().CloneTargetType, CloneTargetType::MiningObject)) {
        return std::make_unique<MiningActionResolver>(context);
    }
    return std::make_unique<AttackActionResolver>(context);
}

}  // namespace game
