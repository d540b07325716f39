#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"

namespace engine {
class Fields;
class ParticleEffect;
}  // namespace engine

namespace game {

class Clone;

/// How likely one rival is to get a leader at each try.
struct CloneSideProbability {
    void Describe(engine::Fields& fields);

    game::CloneSide CloneSide = game::CloneSide::None;
    float Probability = 50;  ///< Percent.
};

/// When and how the rivals send their leaders.
class SpawnCloneLeadersData {
public:
    void Describe(engine::Fields& fields);

    /// Null for a side that never gets a leader.
    const CloneSideProbability* GetCloneSideProbability(CloneSide side) const;

    float CooldawnTrySpawn = 20;
    engine::Template<Clone> Prefab;
    engine::Ref<engine::ParticleEffect> SpawnEffect;

private:
    std::vector<CloneSideProbability> _probabilities;
};

}  // namespace game
