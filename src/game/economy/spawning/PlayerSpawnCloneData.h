/*
 * Describes a clone whose strength comes from its current equipment, while its timing is stored
 * here. It supplies no damage values or scale of its own.
 */
#pragma once

#include "game/economy/spawning/SpawnCloneData.h"

namespace game {

/// The player's ordinary clones, always in the current equipment tier of their type.
class PlayerSpawnCloneData final : public SpawnCloneData {
public:
    engine::Template<Armor> GetArmor() const override;
    std::vector<engine::Template<Weapon>> GetWeapons() const override;
    float GetMaxHp() const override;
    // Empty, where the big clone gets one value for each weapon.
    std::vector<std::optional<float>> GetBaseForceDamages() const override { return {}; }
    float GetDefaultSpawnTime() const override { return DefaultSpawnTime; }
    float GetFirstSpawnTime() const override { return FirstSpawnTime; }
    double GetKillReward() const override;
    int GetLevel() const override;
    std::optional<engine::Vec3> GetNewScale() const override { return std::nullopt; }

    // Whoever creates the object fills in both times; until then they are 0, and the getters
    // return them unchanged.
    float FirstSpawnTime = 0;
    float DefaultSpawnTime = 0;
};

}  // namespace game
