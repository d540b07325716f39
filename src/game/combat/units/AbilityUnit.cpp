/*
 * Ties a unit's data, equipment and ability list together and leaves its behaviour to `_unitAI`.
 */
#include "game/combat/units/AbilityUnit.h"

#include "engine/content/Fields.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/units/IAbilityUnitData.h"

namespace game {

void AbilityUnit::Describe(engine::Fields& fields) {
    Unit::Describe(fields);
    fields.Optional("_abilityDatas", _abilityDatas);
}

void AbilityUnit::SetUp(const std::shared_ptr<IAbilityUnitData>& data, engine::Template<Armor> armor,
                        const WeaponList& weapons) {
    _data = data;
    InitArmorAndWeaponLogic();
    _armorAndWeaponLogic.SetEquipment(armor, weapons, data->CloneTargetType);
    // Comes last, so the abilities are created for a unit that already has its data and equipment.
    _unitAI.Init(_abilityDatas, data);
}

void AbilityUnit::Clear() {
    Unit::Clear();
    _unitAI.Clear();
}

}  // namespace game
