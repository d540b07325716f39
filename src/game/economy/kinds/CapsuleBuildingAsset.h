#pragma once

#include "game/economy/buildings/BuildingAsset.h"

namespace game {

/// Configures a `CapsuleBuilding`, which unlocks by itself once its `ShowPlaceConditions` are ready.
class CapsuleBuildingAsset final : public BuildingAsset {};

}  // namespace game
