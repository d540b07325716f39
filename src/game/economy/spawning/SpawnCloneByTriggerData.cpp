/*
 * Works out the kill reward and the level from whatever armour and weapons the getters return at
 * the moment of the call.
 */
#include "game/economy/spawning/SpawnCloneByTriggerData.h"

#include "game/combat/units/CloneLevelHelper.h"
#include "game/framework/helpers/Helper.h"

namespace game {

double SpawnCloneByTriggerData::GetKillReward() const {
    return Helper::GetKillReward(GetArmor(), GetWeapons(), 0);
}

int SpawnCloneByTriggerData::GetLevel() const {
    return CloneLevelHelper::GetLevel(GetArmor(), GetWeapons());
}

}  // namespace game
