/*
 * Answers the questions of SpawnCloneData from public fields that the creator fills in. Equipment
 * comes from two callbacks that run at each call, so it can change between clones, while the other
 * answers return stored values until someone assigns new ones.
 */
#pragma once

#include <functional>

#include "game/economy/spawning/SpawnCloneData.h"

namespace game {

/// The big clone: equipment that follows the upgrades, with hit points, damage and size of its own.
class SpawnCloneByTriggerData final : public SpawnCloneData {
public:
    engine::Template<Armor> GetArmor() const override { return GetArmorFunc(); }
    std::vector<engine::Template<Weapon>> GetWeapons() const override { return GetWeaponsFunc(); }
    float GetMaxHp() const override { return MaxHp; }
    std::vector<std::optional<float>> GetBaseForceDamages() const override { return ForceBaseDamages; }
    float GetDefaultSpawnTime() const override { return DefaultSpawnTime; }
    float GetFirstSpawnTime() const override { return FirstSpawnTime; }
    double GetKillReward() const override;
    int GetLevel() const override;
    std::optional<engine::Vec3> GetNewScale() const override { return NewScale; }

    // Set this and GetWeaponsFunc before use: GetKillReward and GetLevel call both, and calling an
    // empty std::function throws.
    std::function<engine::Template<Armor>()> GetArmorFunc;
    float MaxHp = 0;
    std::function<std::vector<engine::Template<Weapon>>()> GetWeaponsFunc;
    std::vector<std::optional<float>> ForceBaseDamages;
    float DefaultSpawnTime = 0;
    float FirstSpawnTime = 0;
    std::optional<engine::Vec3> NewScale;
};

}  // namespace game
