#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/equipment/WeaponList.h"
#include "game/combat/equipment/WeaponType.h"
#include "game/combat/units/CloneTargetType.h"

namespace game {

class UnitData;
struct PlayerAttackData;

/// A weapon in a unit's hand.
struct WeaponData {
    engine::Ref<game::Weapon> Weapon;
    std::optional<float> ForceBaseDamage;

    float GetBaseDamage() const;
};

/// The weapons that a unit carries. It shows one at a time, which sets the unit's damage and hit effect.
class WeaponsHolder final : public engine::Tracked {
public:
    engine::Event<const WeaponData&> OnCurrentWeaponChanged;

    /// The data of the unit that this holder is a part of.
    void SetData(UnitData& data) { _data = &data; }

    /// Null when no weapon is shown.
    const WeaponData* CurrentData() const { return _currentData ? &*_currentData : nullptr; }
    bool HasCurrentData() const { return _currentData.has_value(); }
    Weapon* CurrentWeapon() const;

    /// Places the weapons and shows the one that suits the target type.
    void AddWeapons(const WeaponList& weapons, engine::Transform& point, CloneTargetType cloneTargetType,
                    const ForcedDamages& forceBaseDamages);

    /// Shows the first weapon of the type, or none when there is none.
    void Show(WeaponType type);

    /// Shows the type of the first weapon that has something to hit.
    bool TryAutoShowForPlayer(const PlayerAttackData& data);

    void HideAll();
    void Clear();

private:
    void UpdateDamage(const WeaponData& shown);

    std::optional<WeaponData> _currentData;
    std::vector<WeaponData> _weaponDatas;
    UnitData* _data = nullptr;
};

}  // namespace game
