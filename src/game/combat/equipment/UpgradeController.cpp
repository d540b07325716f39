#include "game/combat/equipment/UpgradeController.h"

#include <string_view>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"

namespace game {

void UpgradeController::Describe(engine::Fields& fields) {
    fields.Optional("_armorData", _armor.tiers);
    fields.Optional("_weaponData", _weapon.tiers);
    fields.Optional("_miningWeaponData", _miningWeapon.tiers);
    fields.Optional("_miningCloneArmorData", _miningCloneArmor.tiers);
    fields.Optional("_miningCloneWeaponData", _miningCloneWeapon.tiers);
    fields.Optional("_bigCloneArmorData", _bigCloneArmor.tiers);
    fields.Optional("_bigCloneWeaponData", _bigCloneWeapon.tiers);
}

// Until a tier unlocks, a track gives its Default: a clone, the hero or the giant made without an armour fails.
void UpgradeController::Check(engine::Mistakes& mistakes) const {
    const std::pair<std::string_view, const Track<Armor>*> armours[] = {{"_armorData", &_armor},
                                                                        {"_miningCloneArmorData", &_miningCloneArmor},
                                                                        {"_bigCloneArmorData", &_bigCloneArmor}};
    for (const auto& [name, track] : armours) {
        if (!track->tiers.Default)
            mistakes.Add(Source(), "{} needs a Default, the armour worn before any tier unlocks", name);
    }
}

void UpgradeController::Init() {
    const auto start = [this](auto&... tracks) {
        (tracks.logic.Init(tracks.tiers, [this] { NotifyOnUpgrade(); }), ...);
    };
    start(_armor, _weapon, _miningWeapon, _miningCloneArmor, _miningCloneWeapon, _bigCloneArmor, _bigCloneWeapon);
}

engine::Template<Armor> UpgradeController::GetPlayerArmor() const {
    return _buffArmor ? _buffArmor : GetCurrentArmor();
}

WeaponList UpgradeController::GetPlayerWeapons() const {
    return _buffWeapons.empty() ? GetCurrentWeapons() : _buffWeapons;
}

engine::Template<Armor> UpgradeController::GetCurrentArmor() const {
    return _armor.Current();
}

WeaponList UpgradeController::GetCurrentWeapons() const {
    return {_weapon.Current(), _miningWeapon.Current()};
}

engine::Template<Armor> UpgradeController::GetCloneArmor(CloneTargetType type) const {
    return HasFlag(type, CloneTargetType::Clone) ? _armor.Current() : _miningCloneArmor.Current();
}

WeaponList UpgradeController::GetCloneWeapons(CloneTargetType type) const {
    if (HasFlag(type, CloneTargetType::Clone)) return GetCurrentWeapons();
    return {_weapon.Current(), _miningCloneWeapon.Current()};
}

engine::Template<Armor> UpgradeController::GetBigCloneArmor() const {
    return _bigCloneArmor.Current();
}

WeaponList UpgradeController::GetBigCloneWeapons() const {
    return {_bigCloneWeapon.Current()};
}

void UpgradeController::SetBuffEquip(engine::Template<Armor> armor, WeaponList weapons) {
    _buffArmor = armor;
    _buffWeapons = std::move(weapons);
    NotifyOnUpgrade();
}

}  // namespace game
