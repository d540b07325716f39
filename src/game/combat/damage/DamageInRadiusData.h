#pragma once

#include <string>

#include "game/combat/units/CloneSide.h"

namespace engine {
class Fields;
}

namespace game {

/// The area hit of a death zone or a mine.
struct DamageInRadiusData {
    float Radius = 1;
    float Damage = 1;
    CloneSide FromSide = CloneSide::None;  ///< Deals the damage and is spared.
    std::string DamageText{};              ///< When set, it shows over the hero in place of the number.

    void Describe(engine::Fields& fields);
};

}  // namespace game
