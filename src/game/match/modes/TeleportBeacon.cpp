/*
 * Links a collider's object to its unit; IsPlayer reads through _unit without a test, so it must
 * be bound.
 */
#include "game/match/modes/TeleportBeacon.h"

#include "engine/content/Fields.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"

namespace game {

void TeleportBeacon::Describe(engine::Fields& fields) {
    fields.Required("_unit", _unit);
}

bool TeleportBeacon::IsPlayer() const {
    return _unit->Data()->IsHero();
}

}  // namespace game
