/*
 * Adds up equipment levels: armour 3 with weapons 2, empty and 4 gives 9; without weapons the
 * armour's level remains.
 */
#include "game/combat/units/CloneLevelHelper.h"

#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"

namespace game {

int CloneLevelHelper::GetLevel(engine::Template<Armor> armor, const WeaponList& weapons) {
    int level = armor->Level();
    for (const engine::Template<Weapon>& weapon : weapons) {
        if (weapon) level += weapon->Level();
    }
    return level;
}

}  // namespace game
