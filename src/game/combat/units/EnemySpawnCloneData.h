#pragma once

#include "game/combat/equipment/WeaponList.h"
#include "game/economy/spawning/SpawnCloneData.h"

namespace game {

class EnemySpawnHolder;
struct EnemySpawnData;

/// A rival's clones, which grow stronger as their slot climbs its wave ladder.
class EnemySpawnCloneData final : public SpawnCloneData {
public:
    const game::EnemySpawnHolder& EnemySpawnHolder;

    explicit EnemySpawnCloneData(const game::EnemySpawnHolder& holder) : EnemySpawnHolder(holder) {}

    engine::Template<Armor> GetArmor() const override;
    WeaponList GetWeapons() const override;
    float GetMaxHp() const override;
    ForcedDamages GetBaseForceDamages() const override { return {}; }
    float GetDefaultSpawnTime() const override;
    float GetFirstSpawnTime() const override;
    double GetKillReward() const override;
    int GetLevel() const override;
    std::optional<engine::Vec3> GetNewScale() const override { return std::nullopt; }

private:
    /// Throws before the ladder's first entry has unlocked.
    const EnemySpawnData& Wave() const;
};

}  // namespace game
