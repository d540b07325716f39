/*
 * Sets up the spawn logic as soon as the building stands, either at initialisation for one already
 * built or on completion. From then on a clone buff asks that logic to start a spawn at once. The
 * building listens for buffs from the start, but ignores them while the logic is not set up.
 */
#include "game/economy/spawning/SpawnCloneBuilding.h"

#include "game/combat/units/CloneFactory.h"
#include "game/economy/spawning/PlayerSpawnCloneData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/CloneBuff.h"

namespace game {

void SpawnCloneBuildingAsset::Describe(engine::Fields& fields) {
    SpawningBuildingAsset::Describe(fields);
    fields.Optional("UnlockSpawnConditionData", UnlockSpawnConditionData);
    fields.Optional("FirstSpawnInterval", FirstSpawnInterval);
}

void SpawnCloneBuilding::OnInit() {
    Building::OnInit();
    // Has to come before the check for an active buff below, which does nothing until the logic is
    // initialised.
    if (IsBuilt()) InitSpawnLogic();

    BuffController& buffs = BuffController::Instance();
    Listen(buffs.OnBuffAdded, [this](const BuffAsset& buffAsset) { OnBuffAdded(&buffAsset); });
    // The event tells only of buffs added from now on, so one already active is passed in by hand.
    // Null is fine, as the cast then fails.
    OnBuffAdded(buffs.TryGetActiveCloneBuffAsset());
}

void SpawnCloneBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    InitSpawnLogic();
}

void SpawnCloneBuilding::InitSpawnLogic() {
    const SpawnCloneBuildingAsset& asset = Asset();
    const auto data =
        CloneFactory::CreatePlayerSpawnCloneData(asset.Prefab, asset.CloneSide, asset.CloneTargetType, _spawnPoint,
                                                 _spawnEffect, asset.SpawnInterval, asset.FirstSpawnInterval);
    // The limit is looked up once, for this clone type, and handed over with the optional
    // condition that unlocks spawning.
    _spawnCloneLogic.Init({.data = data,
                           .unlockCondition = asset.UnlockSpawnConditionData,
                           .spawnEffectSequence = _spawnEffectSequence,
                           .maxSpawnCount = Facade::Settings().GetMaxCloneCount(asset.CloneTargetType)});
}

void SpawnCloneBuilding::OnBuffAdded(const BuffAsset* buffAsset) {
    const bool isCloneBuff = dynamic_cast<const CloneBuffAsset*>(buffAsset) != nullptr;
    // Every kind of buff arrives here, and all but clone buffs are dropped.
    if (isCloneBuff && _spawnCloneLogic.IsInit()) _spawnCloneLogic.TryForceStartSpawn();
}

}  // namespace game
