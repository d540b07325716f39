#pragma once

#include "game/combat/damage/DamageInRadiusData.h"

namespace engine {
class Fields;
}

namespace game {

/// How hard and how often a death zone strikes.
struct DeathZoneData {
    void Describe(engine::Fields& fields);

    game::DamageInRadiusData DamageInRadiusData;
    float DamageInterval = 1;  ///< Seconds from one warning to the next.
    float DamageDelay = 0.5f;  ///< Seconds from a warning to its hit.
};

}  // namespace game
