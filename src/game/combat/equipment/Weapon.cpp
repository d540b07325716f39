#include "game/combat/equipment/Weapon.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/hero/PlayerAttackData.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/helpers/Errors.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void Weapon::Describe(engine::Fields& fields) {
    fields.Optional("_level", _level);
    fields.Optional("_damage", _damage);
    fields.Optional("_weaponType", _weaponType);
    fields.Optional("_hitPoint", _hitPoint);
    fields.Optional("_killReward", _killReward);
    fields.Optional("_attackType", _attackType);
    fields.Optional("_withBullet", _withBullet);
    fields.Optional("_bulletPrefab", _bulletPrefab);
    fields.Optional("_shotPoint", _shotPoint);
    fields.Optional("_timeFlightBullet", _timeFlightBullet);
    fields.Optional("_useAnotherAttackAnimationTrigger", _useAnotherAttackAnimationTrigger);
    fields.Optional("_newAttackAnimationTrigger", _newAttackAnimationTrigger);
    fields.Optional("_startAttackEffectDatas", _startAttackEffectDatas);
    fields.Optional("_blinkEffect", _blinkEffect);
    fields.Optional("_attackRadius", _attackRadius);
    fields.Optional("_attackAngle", _attackAngle);
    fields.Optional("_hitEffect", _hitEffect);
}

Weapon::Targets Weapon::TryFindPlayerTarget(const PlayerAttackData& data, bool checkAngle) const {
    switch (_weaponType) {
        case game::WeaponType::Attack:
            return TryFindPlayerAttackTarget(data, checkAngle);
        case game::WeaponType::Mining:
            return TryFindPlayerMiningTarget(data, checkAngle);
    }
    ThrowOutOfRange("WeaponType", engine::NameOf(_weaponType));
}

bool Weapon::CanShowForPlayer(const PlayerAttackData& data) const {
    return !TryFindPlayerTarget(data, false).empty();
}

void Weapon::StartAttackEffect() const {
    for (const CustomEffectData& effect : _startAttackEffectDatas) DamageManager::TryShowHitEffect(effect);
}

void Weapon::StartBlinkEffect(engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::Transform> parent) const {
    DamageManager::TryShowHitEffect({_blinkEffect, spawnPoint, parent});
}

Weapon::Targets Weapon::TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const {
    UnitData* enemy =
        CloneController::Instance().TryGetNearestEnemy(*data.PlayerData, _attackRadius, checkAngle, _attackAngle, true);
    return enemy != nullptr ? Targets{enemy->shared_from_this()} : Targets();
}

Weapon::Targets Weapon::TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const {
    auto node = Helper::TryGetNearestMiningObject(*data.PlayerData, _attackRadius, checkAngle, _attackAngle, true);
    return node ? Targets{std::move(node)} : Targets();
}

}  // namespace game
