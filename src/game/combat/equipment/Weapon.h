#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/equipment/AttackType.h"
#include "game/combat/equipment/WeaponType.h"

namespace game {

class ITargetData;
struct PlayerAttackData;

/// A weapon model with its numbers: damage, reach, effects, and how the hero finds targets for it.
class Weapon : public engine::Component {
public:
    using Targets = std::vector<std::shared_ptr<ITargetData>>;

    void Describe(engine::Fields& fields) override;

    int Level() const { return _level; }
    virtual float Damage() const { return _damage; }
    game::WeaponType WeaponType() const { return _weaponType; }
    engine::Ref<engine::Transform> HitPoint() const { return _hitPoint; }
    double KillReward() const { return _killReward; }
    game::AttackType AttackType() const { return _attackType; }
    bool WithBullet() const { return _withBullet; }
    engine::Template<> BulletPrefab() const { return _bulletPrefab; }
    engine::Transform& ShotPoint() const { return _shotPoint ? *_shotPoint : GetTransform(); }
    float TimeFlightBullet() const { return _timeFlightBullet; }
    bool UseAnotherAttackAnimationTrigger() const { return _useAnotherAttackAnimationTrigger; }
    const std::string& NewAttackAnimationTrigger() const { return _newAttackAnimationTrigger; }
    float AttackRadius() const { return _attackRadius; }
    float AttackAngle() const { return _attackAngle; }
    engine::Template<CustomEffect> HitEffect() const { return _hitEffect; }

    /// What the hero would hit with this weapon now; empty when nothing.
    Targets TryFindPlayerTarget(const PlayerAttackData& data, bool checkAngle) const;

    /// Whether there is something to hit, in any direction.
    bool CanShowForPlayer(const PlayerAttackData& data) const;

    void StartAttackEffect() const;
    void StartBlinkEffect(engine::Ref<engine::Transform> spawnPoint, engine::Ref<engine::Transform> parent) const;

protected:
    virtual void Init() {}
    virtual Targets TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const;
    virtual Targets TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const;
    virtual void Clear() {}

private:
    void OnCreate() final { Init(); }
    void OnDestroy() final { Clear(); }

    int _level = 1;
    float _damage = 0;
    game::WeaponType _weaponType = game::WeaponType::Attack;
    engine::Ref<engine::Transform> _hitPoint;
    double _killReward = 0;
    game::AttackType _attackType = game::AttackType::InRange;
    bool _withBullet = false;
    engine::Template<> _bulletPrefab;
    engine::Ref<engine::Transform> _shotPoint;
    float _timeFlightBullet = 0.25f;
    bool _useAnotherAttackAnimationTrigger = false;
    std::string _newAttackAnimationTrigger = "IsRangeAttack";
    std::vector<CustomEffectData> _startAttackEffectDatas;
    engine::Template<CustomEffect> _blinkEffect;
    float _attackRadius = 1.5f;
    float _attackAngle = 90;  ///< Degrees to either side of the hero's forward direction.
    engine::Template<CustomEffect> _hitEffect;
};

}  // namespace game
