#pragma once

#include <memory>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class Clone;
class CloneBuffAsset;
class ConditionData;
class Weapon;

enum class EnemyAbilityDataType { None, Buff, Clone, Cannon };

/// One move that the enemy director can make.
class EnemyAbilityData : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;

    virtual EnemyAbilityDataType Type() const = 0;

    float Weight = 0;
    std::vector<std::shared_ptr<ConditionData>> ActiveConditions;
};

/// The turn passes and nothing happens.
class EmptyEnemyAbilityData final : public EnemyAbilityData {
public:
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::None; }
};

/// A rival without a buff gets this one.
class BuffEnemyAbilityData final : public EnemyAbilityData {
public:
    void Describe(engine::Fields& fields) override;
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Buff; }

    const CloneBuffAsset* BuffAsset = nullptr;
};

/// A rival gets one big clone.
class BigCloneEnemyAbilityData final : public EnemyAbilityData {
public:
    void Describe(engine::Fields& fields) override;
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Clone; }

    engine::Template<Clone> Prefab;
    std::vector<engine::Template<Weapon>> Weapons;
    engine::Ref<engine::ParticleEffect> SpawnEffect;
};

/// The rival with the fewest clones fires the arena cannon.
class CannonEnemyAbilityData final : public EnemyAbilityData {
public:
    EnemyAbilityDataType Type() const override { return EnemyAbilityDataType::Cannon; }
};

}  // namespace game
