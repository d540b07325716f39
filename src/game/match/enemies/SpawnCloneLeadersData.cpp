/*
 * Loads the leader settings and finds a side's chance in them.
 */
#include "game/match/enemies/SpawnCloneLeadersData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEffect.h"
#include "game/combat/units/Clone.h"

namespace game {

void CloneSideProbability::Describe(engine::Fields& fields) {
    // The side is the key of the search below, so an entry has to name it.
    fields.Required("CloneSide", CloneSide);
    fields.Optional("Probability", Probability);
}

void SpawnCloneLeadersData::Describe(engine::Fields& fields) {
    fields.Optional("_probabilities", _probabilities);
    fields.Optional("CooldawnTrySpawn", CooldawnTrySpawn);
    fields.Required("Prefab", Prefab);
    fields.Optional("SpawnEffect", SpawnEffect);
}

const CloneSideProbability* SpawnCloneLeadersData::GetCloneSideProbability(CloneSide side) const {
    // If a side is listed twice, the first entry counts.
    const auto found = std::ranges::find(_probabilities, side, &CloneSideProbability::CloneSide);
    // Points into the list itself, so it holds only while the list is unchanged.
    return found != _probabilities.end() ? &*found : nullptr;
}

}  // namespace game
