/*
 * Labels buildings with a figure of the weapon or armour assigned to them. `Init` runs both lists
 * through `WriteLabels`, which differs only in the function that reads the figure and in the
 * postfix.
 */
#include "game/ui/hud/TextUpgradeBuildingsController.h"

#include "engine/content/Fields.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/economy/kinds/EmptyBuilding.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

namespace {

template <class T, class Figure>
void WriteLabels(const std::vector<TextUpgradeBuildingsData<T>>& datas, Figure figureOf, const std::string& postfix) {
    for (const auto& data : datas) {
        // A row that lacks its building or its object is skipped, and the others are still
        // written.
        if (!data.Object || !data.EmptyBuilding) continue;
        // The figure is read from the template itself, without placing an object. A figure
        // formatted as "120" with the postfix "D" reads "120D".
        data.EmptyBuilding->SetText(NumberFormatUtils::SevenDigits(figureOf(*data.Object)) + postfix);
    }
}

}  // namespace

// The definition is visible only in this file, so the rows used here, `Weapon` and `Armor`, are
// the ones that get an instance.
template <class T>
void TextUpgradeBuildingsData<T>::Describe(engine::Fields& fields) {
    fields.Optional("EmptyBuilding", EmptyBuilding);
    fields.Optional("Object", Object);
}

void TextUpgradeBuildingsController::Describe(engine::Fields& fields) {
    fields.Optional("_weaponDatas", _weaponDatas);
    fields.Optional("_armorDatas", _armorDatas);
    fields.Optional("_weaponPostfix", _weaponPostfix);
    fields.Optional("_armorPostfix", _armorPostfix);
}

void TextUpgradeBuildingsController::Init() {
    const auto damageOf = [](const Weapon& weapon) { return weapon.Damage(); };
    const auto hpOf = [](const Armor& armor) { return armor.Hp(); };
    WriteLabels(_weaponDatas, damageOf, _weaponPostfix);
    WriteLabels(_armorDatas, hpOf, _armorPostfix);
}

}  // namespace game
