#pragma once

#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/spawning/SpawnCloneLogic.h"

namespace game {

/// What both kinds of clone-spawning building have: a spot where the clones appear, a show, and the timer.
class SpawningBuilding : public AbstractBuilding {
public:
    void Describe(engine::Fields& fields) override;

    /// The buff that its clones get from now on; null for none.
    void SetBuffAsset(const CloneBuffAsset* buffAsset) { _spawnCloneLogic.SetBuffAsset(buffAsset); }

protected:
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::ParticleEffect> _spawnEffect;
    engine::Ref<GunMorpherSequence> _spawnEffectSequence;
    SpawnCloneLogic _spawnCloneLogic;
};

}  // namespace game
