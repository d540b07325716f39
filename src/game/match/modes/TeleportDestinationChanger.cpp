/*
 * Acts when a collider leaves the volume: the TeleportBeacon beside it leads to the unit, whose
 * stored area is then replaced.
 */
#include "game/match/modes/TeleportDestinationChanger.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/match/modes/TeleportBeacon.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

void TeleportDestinationChanger::Describe(engine::Fields& fields) {
    fields.Required("_teleportDestinationType", _teleportDestinationType);
}

void TeleportDestinationChanger::OnOverlapEnd(engine::Collider& other) {
    const auto* beacon = other.Owner().Find<TeleportBeacon>();
    if (beacon == nullptr) return;
    UnitData& unit = *beacon->Unit().Data();
    // A unit that already counts as being in this area changes nothing, so the hero's repeated
    // exits do not add to the analytics.
    if (unit.TeleportDestinationType() == _teleportDestinationType) return;

    unit.SetTeleportDestinationType(_teleportDestinationType);
    if (beacon->IsPlayer()) ProxyAnalytics::SendPlayerTeleport(_teleportDestinationType);
}

}  // namespace game
