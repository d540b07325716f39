/*
 * Gives computer-driven units their search, turning and striking. The target slot calls back into
 * `GetNearestEnemy` whenever it has to replace a target, and the reach, turn and strike checks all
 * go through that slot.
 */
#include "game/combat/units/FighterData.h"

#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/equipment/WeaponsHolder.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/Mover.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/helpers/TransformRotator.h"

namespace game {

FighterData::FighterData(const Parts& parts, AIMover& mover)
    : UnitData(parts.health, mover, parts.side, parts.targetType, parts.killReward),
      _mover(mover),
      _animatorHolder(parts.animatorHolder) {
    SetTeleportDestinationType(parts.area);
    // Capturing `this` is sound because the slot is a member and target data cannot be copied.
    _cloneEnemyData.SetGetNearestEnemyFunc([this] { return GetNearestEnemy(); });
}

TransformRotator& FighterData::TransformRotator() const {
    return _mover->TransformRotator();
}

ITargetData* FighterData::GetNearestEnemy() {
    // A unit that goes only for resource nodes never gets another unit as its target.
    if (!HasFlag(CloneTargetType, game::CloneTargetType::Clone)) return nullptr;
    UnitData* enemy = CloneController::Instance().TryGetNearestEnemy(*this);
    // Finding an enemy also brings out the attack weapon, whose radius `IsNearEnemy` then measures
    // with.
    if (enemy != nullptr) WeaponsHolder().Show(WeaponType::Attack);
    return enemy;
}

bool FighterData::IsNearEnemy() const {
    const Weapon* weapon = WeaponsHolder().CurrentWeapon();
    if (weapon == nullptr || !_cloneEnemyData.HasEnemy()) return false;
    return AIUnitUtils::IsNear(*_mover, EnemyPosition(), weapon->AttackRadius());
}

bool FighterData::TryTurnToEnemy() {
    return _cloneEnemyData.HasEnemy() && TryTurnTo(EnemyPosition());
}

bool FighterData::TryTurnTo(engine::Vec3 point) {
    // No rotation comes back when there is no direction to turn to, and the current one is then
    // left alone.
    const auto rotation = TransformExtensions::TryGetTargetRotation(_mover->GetTransform(), point);
    if (rotation) TransformRotator().SetRotation(*rotation);
    return rotation.has_value();
}

void FighterData::StrikeEnemy() {
    if (!IsNearEnemy()) return;
    // `IsNearEnemy` has just confirmed a live target, so the pointer is not null.
    ITargetData& enemy = *_cloneEnemyData.Enemy();
    if (const UnitData* unit = enemy.AsUnit(); unit != nullptr && unit->IsHero()) {
        DamageManager::DamageAndShow(*this, enemy, HitEffectData);
    } else {
        DamageManager::Damage(*this, enemy, {}, true);
    }
}

// Call only after `HasEnemy` has returned true, since the target is dereferenced unchecked.
engine::Vec3 FighterData::EnemyPosition() const {
    return _cloneEnemyData.Enemy()->PositionHolder().GetPosition();
}

}  // namespace game
