#pragma once

#include "game/combat/equipment/WeaponList.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/framework/conditions/UnlockLogic.h"
#include "game/framework/core/Singleton.h"

namespace game {

class Armor;

/// The equipment progression: seven tracks of tiers, each unlocked by conditions.
class UpgradeController final : public Singleton<UpgradeController> {
public:
    /// A track advanced, or the robot suit came or went.
    engine::Event<> OnUpgrade;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init();

    // What the hero wears: the robot suit's set while there is one, else the current tiers.
    engine::Template<Armor> GetPlayerArmor() const;
    WeaponList GetPlayerWeapons() const;

    engine::Template<Armor> GetCurrentArmor() const;
    WeaponList GetCurrentWeapons() const;

    engine::Template<Armor> GetCloneArmor(CloneTargetType type) const;
    WeaponList GetCloneWeapons(CloneTargetType type) const;

    engine::Template<Armor> GetBigCloneArmor() const;
    WeaponList GetBigCloneWeapons() const;

    /// Empty arguments give the hero its own equipment back.
    void SetBuffEquip(engine::Template<Armor> armor, WeaponList weapons);

private:
    /// The authored tiers of one kind of equipment, and how far the player has come.
    template <class T>
    struct Track {
        GeneralUnlockData<engine::Template<T>> tiers;
        UnlockLogic<engine::Template<T>> logic;

        engine::Template<T> Current() const { return logic.CurrentData(); }
    };

    void NotifyOnUpgrade() { OnUpgrade.Raise(); }

    Track<Armor> _armor;
    Track<Weapon> _weapon;
    Track<Weapon> _miningWeapon;
    Track<Armor> _miningCloneArmor;
    Track<Weapon> _miningCloneWeapon;
    Track<Armor> _bigCloneArmor;
    Track<Weapon> _bigCloneWeapon;
    engine::Template<Armor> _buffArmor;
    WeaponList _buffWeapons;
};

}  // namespace game
