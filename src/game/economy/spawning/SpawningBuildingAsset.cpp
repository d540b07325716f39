#include "game/economy/spawning/SpawningBuildingAsset.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/units/Clone.h"

namespace game {

void SpawningBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Required("Prefab", Prefab);
    fields.Required("SpawnInterval", SpawnInterval);
    fields.Required("CloneSide", CloneSide);
    fields.Required("CloneTargetType", CloneTargetType);
}

// The match keeps kills and deaths for the sides alone, so a clone of no side could not die cleanly.
void SpawningBuildingAsset::Check(engine::Mistakes& mistakes) const {
    BuildingAsset::Check(mistakes);
    if (CloneSide == game::CloneSide::None) mistakes.Add(Source(), "CloneSide must name a side");
}

}  // namespace game
