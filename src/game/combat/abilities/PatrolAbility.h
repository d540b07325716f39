#pragma once

#include <string>

#include "game/combat/abilities/Ability.h"

namespace game {

/// Walks the arena's boss route and rests at each point, for as long as the boss lives and has no enemy.
class PatrolAbilityData final : public AbilityData {
public:
    float IdleTime = 1;
    std::string IdleTriggerName;
    std::string RunTriggerName;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForBossesOnly() const override { return true; }
    AnimationUses Triggers() const override { return {{IdleTriggerName}, {RunTriggerName}}; }
};

}  // namespace game
