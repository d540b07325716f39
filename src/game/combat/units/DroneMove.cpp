/*
 * Steps the drone straight towards its target position; at speed 10, a 0.02 second frame allows
 * 0.2 units.
 */
#include "game/combat/units/DroneMove.h"

#include "engine/content/Fields.h"

namespace game {

void DroneMove::Describe(engine::Fields& fields) {
    AIMover::Describe(fields);
    fields.Optional("_moveSpeed", _moveSpeed);
}

void DroneMove::MoveToTargetPosition() {
    SetPosition(engine::MoveTowards(GetPosition(), TargetPosition, _moveSpeed * engine::Time::DeltaTime()));
}

}  // namespace game
