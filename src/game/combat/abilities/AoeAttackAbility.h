#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/combat/abilities/Ability.h"

namespace game {

class CustomEffect;

/// The boss winds up inside a warning circle, and its blow kills everyone in it but its own side.
class AoeAttackAbilityData final : public AbilityData {
public:
    std::string TriggerName;
    float Cooldown = 0;
    int CloneCount = 0;  ///< How many of the boss's enemies must be on the arena, however far away.
    float Radius = 0;

    // Seconds from the start until the circle is full, and until the effect. The blow itself comes with the animation.
    float AoeDelay = 0.5f;
    float StartEffectDelay = 0.7f;

    engine::Template<CustomEffect> KillEffect;
    engine::Template<> CircleVisionPrefab;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForBossesOnly() const override { return true; }
    AnimationUses Triggers() const override { return {{TriggerName, true}}; }
};

}  // namespace game
