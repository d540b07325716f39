#pragma once

#include <vector>

namespace game {

class EnemyBrain;
class SpawnCloneLeadersData;

/// Now and then gives rivals a leader, but only while no leader at all is on the arena.
class SpawnCloneLeaderLogic final {
public:
    /// Both belong to the director, which also owns this logic.
    SpawnCloneLeaderLogic(const SpawnCloneLeadersData& spawnData, std::vector<EnemyBrain>& brains)
        : _spawnData(spawnData), _brains(brains) {}

    void DoUpdate(float deltaTime);

private:
    void TrySpawn();

    const SpawnCloneLeadersData& _spawnData;
    std::vector<EnemyBrain>& _brains;
    float _timeToTrySpawn = 0;
};

}  // namespace game
