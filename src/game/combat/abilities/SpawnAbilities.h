#pragma once

#include <vector>

#include "game/combat/abilities/Ability.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/equipment/WeaponList.h"
#include "game/economy/pickups/SpawnRewardData.h"

namespace game {

class Armor;
class Clone;

/// The effect with which a boss appears.
class SpawnAbilityData final : public AbilityData {
public:
    engine::Template<CustomEffect> SpawnEffect;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
    bool IsForBossesOnly() const override { return true; }
};

/// Summons guards at the arena's boss points, once, when the hit points fall to a share of their maximum.
class SpawnClonesAbilityData final : public AbilityData {
public:
    float SpawnHpPercent = 0.5f;
    engine::Template<Clone> Prefab;
    engine::Template<game::Armor> Armor;
    WeaponList Weapons;
    engine::Template<CustomEffect> SpawnEffect;
    int SpawnCount = 1;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
};

/// Throws loot about, once, when the hit points fall to a share of their maximum.
class SpawnLootAbilityData final : public AbilityData {
public:
    float SpawnHpPercent = 0.5f;
    engine::Ref<engine::Transform> SpawnPosition;
    std::vector<SpawnRewardData> SpawnRewardDatas;
    CustomEffectData SpawnEffectData;

    void Describe(engine::Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& context) const override;
};

}  // namespace game
