#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/content/Authored.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/combat/equipment/AnimationCheck.h"

namespace game {

class AbilityUnitAI;
class AbstractEnemyData;
class BossAIData;
class CustomEffect;
class IAbilityUnitData;

/// One thing that a boss or the drone can do. It keeps its state, the cooldown included, from one play to the next.
class Ability {
public:
    explicit Ability(AbilityUnitAI& context) : _context(context) {}
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;
    virtual ~Ability() = default;

    /// May it start now? Some kinds look for a new enemy while they answer.
    virtual bool IsAvailable() = 0;
    virtual bool IsPlay() const = 0;

    /// Once, when the unit's hit points are set.
    virtual void Prepare() {}
    virtual void Play() = 0;
    virtual void DoUpdate(float /*delta*/) {}
    virtual void Clear(bool /*isUnitDestroyed*/) {}

    /// Every frame, whether it plays or not.
    void UpdateCooldown(float delta);

protected:
    IAbilityUnitData& Data() const;
    AbstractEnemyData& EnemyData() const;
    bool IsAlive() const;
    bool IsReady() const { return _cooldown <= 0; }
    void SetTrigger(std::string_view name) const;

    /// Whether the unit can attack now, taking the nearest enemy in place of one that it cannot attack.
    bool CanAttackOrRetarget();

    /// Starts an attack animation and the cooldown. The swing lasts until the animation reports its end.
    void StartSwing(std::string_view triggerName, float cooldown, std::function<void()> onBlow);
    bool IsSwinging() const { return _isSwinging; }

    /// Stops listening to the animation, and stops turning.
    void StopSwing();

private:
    bool CanAttack() const;

    AbilityUnitAI& _context;
    float _cooldown = 0;
    bool _isSwinging = false;
    engine::Subscriptions _animationEvents;
};

/// An ability that only a boss can have.
class IBossAbility : public Ability {
public:
    using Ability::Ability;

    void Prepare() final;

protected:
    BossAIData& BossData() const { return *_bossData; }

    /// At the boss's buff point; it stays behind when the boss moves on.
    void ShowEffect(engine::Template<CustomEffect> effect) const;

private:
    BossAIData* _bossData = nullptr;
};

/// The authored values of an ability, in its unit's list.
class AbilityData : public engine::Record {
public:
    /// The ability refers to this record, which must outlive it.
    virtual std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const = 0;

    /// The animation triggers that the ability sets, for the content check.
    virtual AnimationUses Triggers() const { return {}; }

    /// Whether only a boss or only the drone can have the ability; any other unit refuses it. For the content check.
    virtual bool IsForBossesOnly() const { return false; }
    virtual bool IsForDronesOnly() const { return false; }
};

}  // namespace game
