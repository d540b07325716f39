#pragma once

#include "engine/core/Ref.h"
#include "game/combat/units/CloneSide.h"

namespace game {

class BigCloneEnemyAbilityData;
class Clone;
class CloneBuffAsset;
class EnemySpawner;
class SpawnCloneLeadersData;
struct EnemyBrainState;

/// What the director keeps for one rival, and does in its name: its buff, its leader and its big clones.
class EnemyBrain final {
public:
    explicit EnemyBrain(EnemySpawner& spawner);

    /// Null while the side has no buff.
    const CloneBuffAsset* BuffAsset() const { return _buffAsset; }
    bool CanAddBuff() const { return _buffAsset == nullptr; }
    void AddBuff(const CloneBuffAsset& asset);
    void ClearBuffIfExpired();

    /// The leader is armed like the side's fighters of the moment; a side that has none yet gets no leader.
    void TrySpawnLeader(const SpawnCloneLeadersData& data);
    void SpawnBigClone(const BigCloneEnemyAbilityData& data) const;

    game::CloneSide CloneSide;
    engine::Ref<Clone> Leader;

private:
    EnemyBrainState& State() const;
    void ClearBuff();

    engine::Ref<EnemySpawner> _spawner;
    const CloneBuffAsset* _buffAsset = nullptr;
};

}  // namespace game
