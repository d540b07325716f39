#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/match/enemies/EnemySpawnerData.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class IGetUnlocked;

/// Climbs a slot's wave ladder as the conditions of its entries become ready. It never goes back.
class CurrentEnemySpawnLogic final {
public:
    explicit CurrentEnemySpawnLogic(const std::vector<EnemySpawnData>& datas);
    CurrentEnemySpawnLogic(CurrentEnemySpawnLogic&&) = delete;

    /// Null until the first entry unlocks.
    const EnemySpawnData* CurrentSpawnData() const;

private:
    void TryUnlock();

    const std::vector<EnemySpawnData>& _datas;
    std::size_t _unlockedCount = 0;
    engine::Subscription _conditionUpdated;
};

/// One running spawn slot of a rival's spawner.
class EnemySpawnHolder final {
public:
    EnemySpawnHolder(const EnemySpawnHolderData& data, engine::Ref<engine::Transform> spawnPoint,
                     engine::Ref<IGetUnlocked> getUnlocked);

    const game::CurrentEnemySpawnLogic& CurrentEnemySpawnLogic() const { return _currentEnemySpawnLogic; }

    /// The spawner is unlocked and the ladder has an entry.
    bool CanStartSpawn() const;

    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::ParticleEffect> SpawnEffect;
    const EnemySpawnHolderData& Data;

private:
    game::CurrentEnemySpawnLogic _currentEnemySpawnLogic;
    engine::Ref<IGetUnlocked> _getUnlocked;
};

}  // namespace game
