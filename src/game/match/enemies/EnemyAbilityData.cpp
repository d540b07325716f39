/*
 * Binds the content fields of the enemy director's moves; a move with fields of its own calls the
 * base first, so weight and conditions load for it too.
 */
#include "game/match/enemies/EnemyAbilityData.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEffect.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/Clone.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/match/buffs/CloneBuff.h"

namespace game {

void EnemyAbilityData::Describe(engine::Fields& fields) {
    fields.Required("Weight", Weight);
    fields.Optional("ActiveConditions", ActiveConditions);
}

void BuffEnemyAbilityData::Describe(engine::Fields& fields) {
    EnemyAbilityData::Describe(fields);
    // Content may leave this out, so GiveBuff tests for null before it uses the buff.
    fields.Optional("BuffAsset", BuffAsset);
}

void BigCloneEnemyAbilityData::Describe(engine::Fields& fields) {
    EnemyAbilityData::Describe(fields);
    fields.Required("Prefab", Prefab);
    fields.Optional("Weapons", Weapons);
    fields.Optional("SpawnEffect", SpawnEffect);
}

}  // namespace game
