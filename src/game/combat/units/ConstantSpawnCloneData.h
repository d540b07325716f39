/*
 * Holds a spawn description as plain fields and answers the base class's getters straight from
 * them. The fields start out zero or empty, so whoever creates the object fills them before it is
 * used.
 */
#pragma once

#include "game/combat/equipment/WeaponList.h"
#include "game/economy/spawning/SpawnCloneData.h"

namespace game {

/// Clones whose every value is fixed beforehand: leaders, a rival's big clone, a boss's guards.
class ConstantSpawnCloneData final : public SpawnCloneData {
public:
    engine::Template<game::Armor> Armor;
    float MaxHp = 0;
    WeaponList Weapons;
    ForcedDamages ForceBaseDamages;
    float DefaultSpawnTime = 0;
    float FirstSpawnTime = 0;
    double KillReward = 0;
    int Level = 0;

    engine::Template<game::Armor> GetArmor() const override { return Armor; }
    // Returns a copy, so a caller may change its list without altering later spawns.
    WeaponList GetWeapons() const override { return Weapons; }
    float GetMaxHp() const override { return MaxHp; }
    ForcedDamages GetBaseForceDamages() const override { return ForceBaseDamages; }
    float GetDefaultSpawnTime() const override { return DefaultSpawnTime; }
    float GetFirstSpawnTime() const override { return FirstSpawnTime; }
    double GetKillReward() const override { return KillReward; }
    int GetLevel() const override { return Level; }
    // These clones never ask for another scale.
    std::optional<engine::Vec3> GetNewScale() const override { return std::nullopt; }
};

}  // namespace game
