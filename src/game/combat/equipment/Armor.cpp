/*
 * Loads an armour's data, passes its animation events on to the unit that wears it, and works out
 * the robot suit's hit points.
 */
#include "game/combat/equipment/Armor.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/combat/equipment/AnimationNames.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/units/IUnitAnimEvents.h"

namespace game {

void Armor::Describe(engine::Fields& fields) {
    fields.Optional("_level", _level);
    fields.Optional("_hp", _hp);
    fields.Required("_weaponParent", _weaponParent);
    fields.Required("_animator", _animator);
    fields.Optional("_killReward", _killReward);
    fields.Optional("_triggerAnimationDatas", _triggerAnimationDatas);
}

void Armor::OnAnimationEvent(std::string_view name) {
    // The receiver is optional, and is cleared when the armour is taken off.
    if (!_animEvents) return;
    if (name == BlowEventName) {
        _animEvents->AttackAnim();
    } else if (name == EndOfSwingEventName) {
        _animEvents->EndAttackAnim();
    }
}

void RobotArmor::Describe(engine::Fields& fields) {
    Armor::Describe(fields);
    fields.Optional("_hpMultiplier", _hpMultiplier);
}

float RobotArmor::Hp() const {
    // Worked out anew on every call, so it follows upgrades: a multiplier of 1.5 over a tier of
    // 200 gives 300.
    return _hpMultiplier * UpgradeController::Instance().GetCurrentArmor()->Hp();
}

}  // namespace game
