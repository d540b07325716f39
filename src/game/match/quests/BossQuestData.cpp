/*
 * Binds the content's field names to the members of one boss. Name, MaxHp, Prefab and Armor have
 * to be given, while the position, the weapons and the effect may be left out.
 */
#include "game/match/quests/BossQuestData.h"

#include "engine/content/Fields.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/Boss.h"
#include "game/framework/core/CustomEffect.h"

namespace game {

void BossQuestData::Describe(engine::Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("MaxHp", MaxHp);
    fields.Required("Prefab", Prefab);
    fields.Optional("SpawnPosition", SpawnPosition);
    fields.Required("Armor", Armor);
    fields.Optional("Weapons", Weapons);
    fields.Optional("SpawnEffect", SpawnEffect);
}

}  // namespace game
