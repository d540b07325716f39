/*
 * Answers for a rival's clones from the slot's current wave entry, looked up anew at each call.
 * One description therefore gives stronger values as the slot advances, with no update of its own.
 */
#include "game/combat/units/EnemySpawnCloneData.h"

#include <stdexcept>

#include "game/framework/helpers/Helper.h"
#include "game/match/enemies/EnemySpawnHolder.h"
#include "game/match/roster/EnemyViewsController.h"

namespace game {

engine::Template<Armor> EnemySpawnCloneData::GetArmor() const {
    // Armour depends on the side alone, not on the wave.
    return EnemyViewsController::Instance().GetDefaultArmor(CloneSide);
}

WeaponList EnemySpawnCloneData::GetWeapons() const {
    return {Wave().Weapon};
}

float EnemySpawnCloneData::GetMaxHp() const {
    return Wave().NewHp;
}

float EnemySpawnCloneData::GetDefaultSpawnTime() const {
    return Wave().SpawnTime;
}

float EnemySpawnCloneData::GetFirstSpawnTime() const {
    // Comes from the slot, not the wave, so it can be read before an entry has unlocked.
    return EnemySpawnHolder.Data.FirstSpawnTime;
}

double EnemySpawnCloneData::GetKillReward() const {
    // No armour is passed; the wave supplies that share of the reward as a number.
    return Helper::GetKillReward(nullptr, GetWeapons(), Wave().NewKillArmorReward);
}

int EnemySpawnCloneData::GetLevel() const {
    return Wave().Level;
}

const EnemySpawnData& EnemySpawnCloneData::Wave() const {
    const EnemySpawnData* wave = EnemySpawnHolder.CurrentEnemySpawnLogic().CurrentSpawnData();
    if (wave == nullptr) throw std::logic_error("the spawn slot has no wave entry yet");
    return *wave;
}

}  // namespace game
