/*
 * Fills the four building lists from content, for CloneBuff to read.
 */
#include "game/match/buffs/CloneBuffController.h"

#include "engine/content/Fields.h"
#include "game/economy/kinds/CapsuleBuilding.h"
#include "game/economy/kinds/CloneBuffBuilding.h"
#include "game/economy/spawning/SpawnCloneBuilding.h"
#include "game/economy/spawning/SpawnCloneByTriggerBuilding.h"

namespace game {

void CloneBuffController::Describe(engine::Fields& fields) {
    // Each list is optional: a scene without such buildings leaves it empty, and the loops in
    // CloneBuff then pass over that kind.
    fields.Optional("SpawnCloneBuildings", _spawnCloneBuildings);
    fields.Optional("SpawnCloneByTriggerBuildings", _spawnCloneByTriggerBuildings);
    fields.Optional("CloneBuffBuildings", _cloneBuffBuildings);
    fields.Optional("CapsuleBuildings", _capsuleBuildings);
}

}  // namespace game
