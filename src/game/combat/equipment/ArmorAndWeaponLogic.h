#pragma once

#include "game/combat/equipment/TriggerAnimatorHolder.h"
#include "game/combat/equipment/WeaponsHolder.h"

namespace game {

class Armor;
class IUnitAnimEvents;

/// Dresses a figure: one armour model, and weapons in its hand.
class ArmorAndWeaponLogic : public engine::Tracked, public IAnimatorHolder {
public:
    /// The receiver of the attack animation's events is optional.
    void Init(engine::Ref<engine::Transform> armorParent, engine::Ref<IUnitAnimEvents> animEvents = {});

    /// Replaces everything that is worn.
    void SetEquipment(engine::Template<Armor> armor, const WeaponList& weapons, CloneTargetType cloneTargetType,
                      const ForcedDamages& forceBaseDamages = {});

    engine::Animator* GetAnimator() const final { return _triggerAnimatorHolder.GetAnimator(); }
    void SetTrigger(std::string_view name) final { _triggerAnimatorHolder.SetTrigger(name); }

    bool IsRobotArmor() const;

protected:
    virtual void SetArmor(engine::Template<Armor> armor);

    engine::Ref<Armor> _currentArmor;
    WeaponsHolder _weaponsHolder;

private:
    void RemoveEquipment();

    engine::Ref<engine::Transform> _armorParent;
    engine::Ref<IUnitAnimEvents> _animEvents;
    TriggerAnimatorHolder _triggerAnimatorHolder;
};

/// Dresses a unit, whose hit points then come from the armour. Every change of equipment heals it fully.
class UnitArmorAndWeaponLogic final : public ArmorAndWeaponLogic {
public:
    /// The data of the unit that this logic is a part of.
    void SetData(UnitData& data);

private:
    void SetArmor(engine::Template<Armor> armor) override;

    UnitData* _data = nullptr;
};

}  // namespace game
