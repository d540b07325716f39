#include "game/combat/equipment/WeaponsHolder.h"

#include <algorithm>
#include <cstddef>

#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/Facade.h"

namespace game {

float WeaponData::GetBaseDamage() const {
    return ForceBaseDamage ? *ForceBaseDamage : Weapon->Damage();
}

Weapon* WeaponsHolder::CurrentWeapon() const {
    return _currentData ? _currentData->Weapon.Get() : nullptr;
}

void WeaponsHolder::AddWeapons(const WeaponList& weapons, engine::Transform& point, CloneTargetType cloneTargetType,
                               const ForcedDamages& forceBaseDamages) {
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        if (!weapons[index]) continue;
        Weapon& weapon = weapons[index].Place({.parent = point});
        weapon.Owner().SetActive(false);
        _weaponDatas.push_back({weapon, index < forceBaseDamages.size() ? forceBaseDamages[index] : std::nullopt});
    }

    if (HasFlag(cloneTargetType, CloneTargetType::Clone)) {
        Show(WeaponType::Attack);
    } else if (HasFlag(cloneTargetType, CloneTargetType::MiningObject)) {
        Show(WeaponType::Mining);
    }
}

void WeaponsHolder::Show(WeaponType type) {
    const auto isOfType = [type](const WeaponData& data) { return data.Weapon->WeaponType() == type; };
    if (_currentData && isOfType(*_currentData)) return;

    HideAll();
    _currentData.reset();
    const auto found = std::ranges::find_if(_weaponDatas, isOfType);
    if (found == _weaponDatas.end()) return;

    const WeaponData shown = *found;
    _currentData = shown;
    UpdateDamage(shown);
    shown.Weapon->Owner().SetActive(true);
    OnCurrentWeaponChanged.Raise(shown);
}

bool WeaponsHolder::TryAutoShowForPlayer(const PlayerAttackData& data) {
    const auto found = std::ranges::find_if(
        _weaponDatas, [&](const WeaponData& candidate) { return candidate.Weapon->CanShowForPlayer(data); });
    if (found == _weaponDatas.end()) return false;
    Show(found->Weapon->WeaponType());
    return true;
}

void WeaponsHolder::HideAll() {
    for (const WeaponData& data : _weaponDatas) data.Weapon->Owner().SetActive(false);
}

void WeaponsHolder::Clear() {
    for (const WeaponData& data : _weaponDatas) {
        if (data.Weapon) data.Weapon->Owner().Destroy();
    }
    _weaponDatas.clear();
    _currentData.reset();
}

void WeaponsHolder::UpdateDamage(const WeaponData& shown) {
    if (_data == nullptr) return;
    const float multiplier = _data->IsHero() ? Facade::Settings().PlayerDamageMultiplier : 1;
    _data->SetBaseDamage(shown.GetBaseDamage() * multiplier);
    _data->HitEffectData.Effect = shown.Weapon->HitEffect();
    _data->HitEffectData.SpawnPoint = shown.Weapon->HitPoint();
}

}  // namespace game
