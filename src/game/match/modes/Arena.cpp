/*
 * Names the arena's scene references to the content system and starts its two controllers. Init
 * dereferences both, which is why they are required while the boss fields are optional.
 */
#include "game/match/modes/Arena.h"

#include "engine/content/Fields.h"
#include "game/economy/mining/MiningController.h"
#include "game/match/events/ArenaEventController.h"

namespace game {

void Arena::Describe(engine::Fields& fields) {
    fields.Required("_miningController", _miningController);
    fields.Required("_arenaEventController", _arenaEventController);
    fields.Optional("_bossSpawnPoints", _bossSpawnPoints);
    fields.Optional("_bossHealthBarPoint", _bossHealthBarPoint);
    fields.Optional("_bossPatrolPathData", _bossPatrolPathData);
}

void Arena::Init() {
    _miningController->Init();
    _arenaEventController->Init();
}

}  // namespace game
