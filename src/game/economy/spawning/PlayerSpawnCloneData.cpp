/*
 * Asks the upgrade controller for the equipment of the clone type on every call and keeps no copy.
 * Health, kill reward and level are derived from that equipment, so they follow an upgrade without
 * this object being told.
 */
#include "game/economy/spawning/PlayerSpawnCloneData.h"

#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/units/CloneLevelHelper.h"
#include "game/framework/helpers/Helper.h"

namespace game {

engine::Template<Armor> PlayerSpawnCloneData::GetArmor() const {
    return UpgradeController::Instance().GetCloneArmor(CloneTargetType);
}

std::vector<engine::Template<Weapon>> PlayerSpawnCloneData::GetWeapons() const {
    return UpgradeController::Instance().GetCloneWeapons(CloneTargetType);
}

float PlayerSpawnCloneData::GetMaxHp() const {
    return GetArmor()->Hp();
}

// Armor and weapons are fetched afresh here too, so the reward matches the equipment of the
// moment.
double PlayerSpawnCloneData::GetKillReward() const {
    return Helper::GetKillReward(GetArmor(), GetWeapons(), 0);
}

int PlayerSpawnCloneData::GetLevel() const {
    return CloneLevelHelper::GetLevel(GetArmor(), GetWeapons());
}

}  // namespace game
