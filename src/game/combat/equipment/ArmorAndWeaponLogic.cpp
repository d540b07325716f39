/*
 * Swaps a figure's armour and weapons as one set. The old set is removed, the new armour is
 * placed, and the weapons are then attached to that armour's own parent. For a unit, SetArmor also
 * resets its health, so SetData must come before the first SetEquipment.
 */
#include "game/combat/equipment/ArmorAndWeaponLogic.h"

#include "engine/animation/Animator.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/Facade.h"

namespace game {

void ArmorAndWeaponLogic::Init(engine::Ref<engine::Transform> armorParent, engine::Ref<IUnitAnimEvents> animEvents) {
    _armorParent = armorParent;
    _animEvents = animEvents;
}

void ArmorAndWeaponLogic::SetEquipment(engine::Template<Armor> armor, const WeaponList& weapons,
                                       CloneTargetType cloneTargetType, const ForcedDamages& forceBaseDamages) {
    RemoveEquipment();
    SetArmor(armor);
    _weaponsHolder.AddWeapons(weapons, _currentArmor->WeaponParent(), cloneTargetType, forceBaseDamages);
    // Comes last, so that the animator binds with the weapons already in place under the armour.
    _currentArmor->Animator()->Rebind();
}

bool ArmorAndWeaponLogic::IsRobotArmor() const {
    return dynamic_cast<const RobotArmor*>(_currentArmor.Get()) != nullptr;
}

void ArmorAndWeaponLogic::SetArmor(engine::Template<Armor> armor) {
    _currentArmor = armor.Place({.parent = _armorParent});
    _currentArmor->SetAnimEvents(_animEvents);
    _triggerAnimatorHolder.Init(_currentArmor->Animator(), _currentArmor->TriggerAnimationDatas());
}

void ArmorAndWeaponLogic::RemoveEquipment() {
    _weaponsHolder.Clear();
    if (!_currentArmor) return;

    // It animates until the frame ends, and must not land one more blow.
    _currentArmor->SetAnimEvents(nullptr);
    _currentArmor->Owner().Destroy();
    // Dropped at once, since the object itself lasts until the end of the frame; a second removal
    // then stops at the check above.
    _currentArmor = nullptr;
}

void UnitArmorAndWeaponLogic::SetData(UnitData& data) {
    _data = &data;
    data.SetWeaponsHolder(_weaponsHolder);
    _weaponsHolder.SetData(data);
}

void UnitArmorAndWeaponLogic::SetArmor(engine::Template<Armor> armor) {
    // The base call must come first, because it sets the armour whose hit points are read below.
    ArmorAndWeaponLogic::SetArmor(armor);
    // The multiplier favours the hero alone: 100 hit points at 1.5 become 150, while other units
    // keep 100.
    const float multiplier = _data->IsHero() ? Facade::Settings().PlayerHpMultiplier : 1;
    _data->Health().SetBaseMaxHp(_currentArmor->Hp() * multiplier);
    _data->Health().RespawnWithMaxHp();
}

}  // namespace game
