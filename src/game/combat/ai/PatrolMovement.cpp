/*
 * Sends a nav agent round an authored route: Init sets the first point, and a frame that finds the
 * walker within stopping distance of its point sets the next.
 */
#include "game/combat/ai/PatrolMovement.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/ai/AIUnitUtils.h"

namespace game {

void PatrolMovement::Describe(engine::Fields& fields) {
    NeedActivateView::Describe(fields);
    fields.Required("_agent", _agent);
    fields.Required("_data", _data);
}

void PatrolMovement::Init() {
    // GetPositionAndUpdate throws on a route without points, and an empty _patrolPath keeps
    // OnFrame idle.
    if (_data.PatrolPoints.empty()) return;
    _agent->Warp(GetTransform().Position());
    _patrolPath.emplace(_data).Select();
    GoToNextPoint();
}

void PatrolMovement::OnFrame(float /*deltaTime*/) {
    if (!_patrolPath) return;
    if (AIUnitUtils::IsNear(GetTransform().Position(), _nextPosition, _agent->StoppingDistance())) GoToNextPoint();
}

void PatrolMovement::GoToNextPoint() {
    _nextPosition = _patrolPath->GetPositionAndUpdate();
    _agent->SetDestination(_nextPosition);
}

}  // namespace game
