/*
 * Counts down and then rolls for each side's leader. The timer starts at zero, so the first try
 * comes with the first update.
 */
#include "game/match/enemies/SpawnCloneLeaderLogic.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/match/enemies/EnemyBrain.h"
#include "game/match/enemies/SpawnCloneLeadersData.h"

namespace game {

void SpawnCloneLeaderLogic::DoUpdate(float deltaTime) {
    _timeToTrySpawn -= deltaTime;
    if (_timeToTrySpawn > 0) return;
    _timeToTrySpawn = _spawnData.CooldawnTrySpawn;
    TrySpawn();
}

void SpawnCloneLeaderLogic::TrySpawn() {
    // Checked once, before the loop, so several sides can gain a leader in the same try.
    if (std::ranges::any_of(_brains, [](const EnemyBrain& brain) { return static_cast<bool>(brain.Leader); })) return;

    for (EnemyBrain& brain : _brains) {
        const CloneSideProbability* chance = _spawnData.GetCloneSideProbability(brain.CloneSide);
        // With a probability of 30, a roll of 25 passes and 60 does not.
        if (chance == nullptr || engine::Random::Range(0.0f, 100.0f) > chance->Probability) continue;
        brain.TrySpawnLeader(_spawnData);
    }
}

}  // namespace game
