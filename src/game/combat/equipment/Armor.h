#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"
#include "game/combat/equipment/TriggerAnimatorHolder.h"

namespace game {

class IUnitAnimEvents;

/// A unit's visible, animated body, with the hit points, level and kill reward that come with it.
class Armor : public engine::Component, public engine::IAnimationEvents {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    int Level() const { return _level; }
    virtual float Hp() const { return _hp; }
    double KillReward() const { return _killReward; }
    engine::Transform& WeaponParent() const { return *_weaponParent; }
    engine::Ref<engine::Animator> Animator() const { return _animator; }
    const std::vector<TriggerAnimationData>& TriggerAnimationDatas() const { return _triggerAnimationDatas; }

    /// Who hears of the animation events "AttackAnim" and "EndAttackAnim".
    void SetAnimEvents(engine::Ref<IUnitAnimEvents> animEvents) { _animEvents = animEvents; }

private:
    void OnAnimationEvent(std::string_view name) override;
    virtual void CheckHp(engine::Mistakes& mistakes) const;

    int _level = 1;
    float _hp = 0;
    engine::Ref<engine::Transform> _weaponParent;
    engine::Ref<engine::Animator> _animator;
    double _killReward = 0;
    std::vector<TriggerAnimationData> _triggerAnimationDatas;
    engine::Ref<IUnitAnimEvents> _animEvents;
};

/// The robot suit: a multiple of the hero's current armour tier.
class RobotArmor final : public Armor {
public:
    void Describe(engine::Fields& fields) override;

    float Hp() const override;

private:
    void CheckHp(engine::Mistakes& mistakes) const override;

    float _hpMultiplier = 1;
};

}  // namespace game
