#pragma once

#include "game/combat/equipment/WeaponList.h"

namespace game {

class Armor;

/// The level that a soldier shows.
class CloneLevelHelper {
public:
    /// The sum of the levels of the armour and all weapons.
    static int GetLevel(engine::Template<Armor> armor, const WeaponList& weapons);
};

}  // namespace game
