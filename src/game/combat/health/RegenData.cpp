#include "game/combat/health/RegenData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace game {

void RegenData::Describe(engine::Fields& fields) {
    fields.Optional("RegenTime", RegenTime);
    fields.Optional("RegenCount", RegenCount);
    fields.Optional("IsAllTeleportDestinationType", IsAllTeleportDestinationType);
    fields.Optional("TeleportDestinationTypes", TeleportDestinationTypes);
}

bool RegenData::HealsIn(TeleportDestinationType area) const {
    return IsAllTeleportDestinationType || std::ranges::count(TeleportDestinationTypes, area) > 0;
}

}  // namespace game
