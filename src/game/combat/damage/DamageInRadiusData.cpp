/*
 * Loads the settings of an area hit; a field left out of the content keeps its default.
 */
#include "game/combat/damage/DamageInRadiusData.h"

#include "engine/content/Fields.h"

namespace game {

void DamageInRadiusData::Describe(engine::Fields& fields) {
    fields.Optional("Radius", Radius);
    fields.Optional("Damage", Damage);
    fields.Optional("FromSide", FromSide);
    fields.Optional("DamageText", DamageText);
}

}  // namespace game
