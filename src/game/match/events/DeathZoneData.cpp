/*
 * Names the three fields of a death zone's record to the content system, all of them optional.
 */
#include "game/match/events/DeathZoneData.h"

#include "engine/content/Fields.h"

namespace game {

void DeathZoneData::Describe(engine::Fields& fields) {
    fields.Optional("DamageInRadiusData", DamageInRadiusData);
    fields.Optional("DamageInterval", DamageInterval);
    fields.Optional("DamageDelay", DamageDelay);
}

}  // namespace game
