/*
 * Finds where a unit can be hit: the collider's closest point, or the unit's own position while no
 * collider is set.
 */
#include "game/combat/units/Mover.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/framework/helpers/TransformRotator.h"

namespace game {

engine::Vec3 Mover::GetAttackPosition(engine::Vec3 from) const {
    return _collider ? _collider->ClosestPoint(from) : GetPosition();
}

void AIMover::Describe(engine::Fields& fields) {
    fields.Required("_transformRotator", _transformRotator);
}

}  // namespace game
