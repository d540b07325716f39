/*
 * Moves units by handing destinations to a navigation agent, which gets its avoidance priority
 * from a shared rotating counter.
 */
#include "game/combat/units/MoveAgent.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/navigation/NavAgent.h"

namespace game {
namespace {

struct Priorities {
    int _currentNavMeshWorkPriority = CloneManager::MinNavMeshWorkPriority;
};

engine::Global<Priorities> priorities;

}  // namespace

void MoveAgent::Describe(engine::Fields& fields) {
    AIMover::Describe(fields);
    fields.Required("_agent", _agent);
}

void MoveAgent::Init(engine::Ref<engine::Collider> collider) {
    AIMover::Init(collider);
    _agent->SetAvoidancePriority(CloneManager::GetNavMeshPriority());
}

void MoveAgent::MoveToTargetPosition() {
    _agent->SetDestination(TargetPosition);
}

void MoveAgent::MoveTo(engine::Vec3 position) {
    TargetPosition = position;
    MoveToTargetPosition();
}

void MoveAgent::StopMove() {
    // Replaces `TargetPosition` too, so a later `MoveToTargetPosition` does not resume the old
    // trip.
    MoveTo(GetPosition());
}

void MoveAgent::SetPosition(engine::Vec3 position) {
    // Goes through the agent instead of writing the transform as the base does.
    _agent->Warp(position);
}

int CloneManager::GetNavMeshPriority() {
    int& next = priorities->_currentNavMeshWorkPriority;
    const int priority = next++;
    // After 48 is handed out the counter reaches 49 and returns to 1, so priorities repeat every
    // 48 units.
    if (next >= MaxNavMeshWorkPriority) next = MinNavMeshWorkPriority;
    return priority;
}

}  // namespace game
