#pragma once

#include <string>

#include "game/combat/abilities/Ability.h"

namespace game {

/// One blow at the enemy within reach.
class AttackAbilityData final : public AbilityData {
public:
    std::string TriggerName;
    float Cooldown = 0;  ///< Seconds from the start of one swing to the earliest next.

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForBossesOnly() const override { return true; }
    AnimationUses Triggers() const override { return {{TriggerName, true}}; }
};

/// The death animation. Once it plays it never ends.
class DieAbilityData final : public AbilityData {
public:
    std::string TriggerName;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    AnimationUses Triggers() const override { return {{TriggerName}}; }
};

/// Stands and glares at the hero. It is always available, so it belongs at the end of a list.
class WaitAbilityData final : public AbilityData {
public:
    std::string TriggerName;
    float WaitTime = 0.5f;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    AnimationUses Triggers() const override { return {{TriggerName}}; }
};

}  // namespace game
