#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/combat/abilities/Ability.h"

namespace game {

/// Flies after the anchor beside the hero for a while. A living drone can always do this.
class DroneMoveAbilityData final : public AbilityData {
public:
    std::string RunTriggerName;
    float WaitTime = 0.5f;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForDronesOnly() const override { return true; }
    AnimationUses Triggers() const override { return {{RunTriggerName}}; }
};

/// Fires one bullet at an enemy within reach, without leaving the hero's side.
class DroneMoveAndAttackAbilityData final : public AbilityData {
public:
    engine::Template<> BulletPrefab;
    float TimeFlightBullet = 0.5f;
    std::string AttackTriggerName;
    float Cooldown = 0;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForDronesOnly() const override { return true; }
    AnimationUses Triggers() const override { return {{AttackTriggerName, true}}; }
};

}  // namespace game
