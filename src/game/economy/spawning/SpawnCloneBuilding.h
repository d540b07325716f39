#pragma once

#include <memory>

#include "game/economy/buildings/Building.h"
#include "game/economy/spawning/SpawningBuilding.h"
#include "game/economy/spawning/SpawningBuildingAsset.h"
#include "game/framework/save/BuildingState.h"

namespace game {

class BuffAsset;

/// Configures a `SpawnCloneBuilding`.
class SpawnCloneBuildingAsset final : public SpawningBuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::shared_ptr<ConditionData> UnlockSpawnConditionData;
    float FirstSpawnInterval = 0.5f;
};

/// A vat that sends out a clone at intervals, while the player's side is below its limit.
class SpawnCloneBuilding final : public Building<SpawnCloneBuildingState, SpawnCloneBuildingAsset, SpawningBuilding> {
private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void DoUpdate(float deltaTime) override { _spawnCloneLogic.DoUpdate(deltaTime); }

    void InitSpawnLogic();
    void OnBuffAdded(const BuffAsset* buffAsset);
};

}  // namespace game
