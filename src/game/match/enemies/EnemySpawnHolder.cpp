/*
 * Decides which wave entry a spawn slot uses and whether it may spawn. Condition updates push a
 * count of unlocked entries upward, and the holder joins that result with the spawner's own lock.
 */
#include "game/match/enemies/EnemySpawnHolder.h"

#include "game/economy/buildings/IGetUnlocked.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/conditions/ConditionManager.h"

namespace game {

CurrentEnemySpawnLogic::CurrentEnemySpawnLogic(const std::vector<EnemySpawnData>& datas)
    : _datas(datas), _conditionUpdated(ConditionManager::OnConditionUpdated.Subscribe([this] { TryUnlock(); })) {
    // Entries whose conditions already hold are taken now, without waiting for an update.
    TryUnlock();
}

const EnemySpawnData* CurrentEnemySpawnLogic::CurrentSpawnData() const {
    // The count is one past the current entry: 3 unlocked means index 2.
    return _unlockedCount > 0 ? &_datas[_unlockedCount - 1] : nullptr;
}

void CurrentEnemySpawnLogic::TryUnlock() {
    // Stops at the first entry that is not ready. With ready, ready, not ready, ready the count is
    // 2, and the fourth waits for the third.
    while (_unlockedCount < _datas.size() &&
           ConditionExtensions::IsSafeReady(_datas[_unlockedCount].UnlockConditionData)) {
        ++_unlockedCount;
    }
}

EnemySpawnHolder::EnemySpawnHolder(const EnemySpawnHolderData& data, engine::Ref<engine::Transform> spawnPoint,
                                   engine::Ref<IGetUnlocked> getUnlocked)
    : SpawnPoint(spawnPoint), Data(data), _currentEnemySpawnLogic(data.SpawnDatas), _getUnlocked(getUnlocked) {}

bool EnemySpawnHolder::CanStartSpawn() const {
    return _getUnlocked->GetIsUnlocked() && _currentEnemySpawnLogic.CurrentSpawnData() != nullptr;
}

}  // namespace game
