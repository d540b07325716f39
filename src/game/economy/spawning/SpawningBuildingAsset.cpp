#include "game/economy/spawning/SpawningBuildingAsset.h"

#include "engine/content/Fields.h"
#include "game/combat/units/Clone.h"

namespace game {

void SpawningBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Required("Prefab", Prefab);
    fields.Required("SpawnInterval", SpawnInterval);
    fields.Required("CloneSide", CloneSide);
    fields.Required("CloneTargetType", CloneTargetType);
}

}  // namespace game
