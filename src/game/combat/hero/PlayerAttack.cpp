/*
 * Keeps one attack logic at a time and swaps it whenever the current weapon changes. Frames and
 * animation events are passed on to that logic, which asks back through `GetIsUnlocked` before it
 * starts a swing.
 */
#include "game/combat/hero/PlayerAttack.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/equipment/WeaponsHolder.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/UnitData.h"

namespace game {

void PlayerAttack::Describe(engine::Fields& fields) {
    fields.Optional("_blinkEffectPoint", _blinkEffectPoint);
}

void PlayerAttack::Init(std::shared_ptr<UnitData> data, engine::Ref<IAnimatorHolder> animatorHolder) {
    // Fetched before `data` is moved from, which leaves the pointer null.
    WeaponsHolder& weapons = data->WeaponsHolder();
    _playerAttackData = {std::move(data), animatorHolder, _blinkEffectPoint};
    Listen(weapons.OnCurrentWeaponChanged, [this](const WeaponData& weapon) { UseLogicFor(&weapon); });
    UseLogicFor(weapons.CurrentData());
}

void PlayerAttack::Freeze() {
    _isFreeze = true;
    // The flag only stops new swings, so a running one is ended here.
    _logic->EndAttack();
}

void PlayerAttack::Restart() {
    Freeze();
    Unfreeze();
}

void PlayerAttack::UseLogicFor(const WeaponData* weapon) {
    // The old logic lowers its animation bools before it is dropped.
    _logic->EndAttack();
    _logic = CloneFactory::CreatePlayerAttackLogic(weapon, *this, _playerAttackData);
}

}  // namespace game
