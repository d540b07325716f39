/*
 * Drives a swing through the animator. `DoUpdate` raises an animation bool when an attack may
 * start; the animation then calls `AttackAnim` for the blow and `EndAttackAnim` for the end.
 * `_isAttack` blocks a second start in between. Targets are searched for afresh at each of these
 * steps, so one that has moved out of reach by the blow is not hit.
 */
#include "game/combat/hero/PlayerAttackLogic.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "game/combat/damage/Bullet.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/equipment/IAnimatorHolder.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/equipment/WeaponsHolder.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/buildings/IGetUnlocked.h"

namespace game {

PlayerAttackLogic::PlayerAttackLogic(const IGetUnlocked& getUnlocked, PlayerAttackData playerAttackData)
    : _getUnlocked(getUnlocked), _playerAttackData(std::move(playerAttackData)) {}

void PlayerAttackLogic::DoUpdate(float /*deltaTime*/) {
    // The check may switch weapons, so the weapon is read only after it.
    if (CanStartAttack()) StartAttack(*ShownWeapon());
}

void PlayerAttackLogic::EndAttack() {
    _isAttack = false;
    LowerAttackBools();
}

void PlayerAttackLogic::AttackAnim() {
    const Targets targets = FindTargets(true);
    if (targets.empty()) return;

    // Targets were found, so a weapon is shown: `FindTargets` returns none without one.
    const Weapon& weapon = *ShownWeapon();
    UnitData& hero = *_playerAttackData.PlayerData;
    weapon.StartBlinkEffect(_playerAttackData.BlinkEffectPoint, _playerAttackData.BlinkEffectPoint);

    // A bullet goes to the first target only, while a weapon without one hurts them all: of three
    // targets, one is shot at or three are struck.
    if (weapon.WithBullet() && weapon.BulletPrefab()) {
        FireBullet(weapon.BulletPrefab(), weapon.ShotPoint().Position(), weapon.TimeFlightBullet(), hero, *targets[0]);
        return;
    }
    for (const auto& target : targets) DamageManager::DamageAndShow(hero, *target, hero.HitEffectData);
}

void PlayerAttackLogic::EndAttackAnim() {
    // By default the swing goes on while a target is still in front: the bool stays up and
    // `_isAttack` stays set.
    if (CanEndAttack()) EndAttack();
}

bool PlayerAttackLogic::CanStartAttack() {
    // Comes first because the call below may switch weapons, which must not happen when frozen or
    // in mid-swing.
    if (!_getUnlocked.GetIsUnlocked() || _isAttack) return false;
    WeaponsHolder& weapons = _playerAttackData.PlayerData->WeaponsHolder();
    return weapons.TryAutoShowForPlayer(_playerAttackData) && weapons.HasCurrentData();
}

bool PlayerAttackLogic::IsOnArena() const {
    return _playerAttackData.PlayerData->IsOnArena();
}

AbstractAttackLogic::Targets PlayerAttackLogic::FindTargets(bool checkAngle) const {
    const Weapon* weapon = ShownWeapon();
    return weapon != nullptr ? weapon->TryFindPlayerTarget(_playerAttackData, checkAngle) : Targets();
}

Weapon* PlayerAttackLogic::ShownWeapon() const {
    return _playerAttackData.PlayerData->WeaponsHolder().CurrentWeapon();
}

void PlayerAttackLogic::StartAttack(const Weapon& weapon) {
    _isAttack = true;
    // Must run before the name changes, as it lowers the bool that the previous swing raised.
    LowerAttackBools();
    _currentIsAttackName =
        weapon.UseAnotherAttackAnimationTrigger() ? weapon.NewAttackAnimationTrigger() : IsAttackName;
    _playerAttackData.AnimatorHolder->GetAnimator()->SetBool(_currentIsAttackName, true);
    weapon.StartAttackEffect();
}

void PlayerAttackLogic::LowerAttackBools() const {
    engine::Animator* animator = _playerAttackData.AnimatorHolder->GetAnimator();
    animator->SetBool(IsAttackName, false);
    animator->SetBool(_currentIsAttackName, false);

    // The logic that this one replaced may have started the swing.
    if (const Weapon* weapon = ShownWeapon()) animator->SetBool(weapon->NewAttackAnimationTrigger(), false);
}

}  // namespace game
