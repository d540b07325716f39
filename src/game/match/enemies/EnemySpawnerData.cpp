/*
 * Binds the three nested levels of wave content: the spawner's slots, a slot's settings and its
 * wave entries.
 */
#include "game/match/enemies/EnemySpawnerData.h"

#include "engine/content/Fields.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/Clone.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void EnemySpawnData::Describe(engine::Fields& fields) {
    fields.Optional("UnlockConditionData", UnlockConditionData);
    fields.Optional("SpawnTime", SpawnTime);
    fields.Required("Weapon", Weapon);
    fields.Required("NewHp", NewHp);
    fields.Optional("NewKillArmorReward", NewKillArmorReward);
    fields.Optional("Level", Level);
}

void EnemySpawnHolderData::Describe(engine::Fields& fields) {
    fields.Required("Prefab", Prefab);
    fields.Required("CloneTargetType", CloneTargetType);
    fields.Optional("MaxCloneCount", MaxCloneCount);
    fields.Optional("FirstSpawnTime", FirstSpawnTime);
    // Belongs to the slot as a whole, while each entry below has its own condition.
    fields.Optional("UnlockSpawnConditionData", UnlockSpawnConditionData);
    // Order matters, since an entry unlocks only after those before it. With an empty list the
    // slot can never start spawning.
    fields.Optional("SpawnDatas", SpawnDatas);
}

void EnemySpawnerData::Describe(engine::Fields& fields) {
    fields.Optional("SpawnHolderDatas", SpawnHolderDatas);
}

}  // namespace game
