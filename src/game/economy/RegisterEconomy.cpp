/*
 * Enters the economy's components, assets and rewards in the engine's registry. `RegisterEconomy`
 * is the single way in: it hands one registry to four helpers, which are local to this source file
 * and share nothing else. Items and rewards come first, then the sources of income and pickups,
 * then the parts that buildings are made of, and last the building kinds, each with its asset.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/economy/buildings/BuildingStagesView.h"
#include "game/economy/buildings/UpdateVisibilityView.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/items/FlightItem.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/StackHolder.h"
#include "game/economy/items/StackView.h"
#include "game/economy/kinds/BuffBuilding.h"
#include "game/economy/kinds/CapsuleBuilding.h"
#include "game/economy/kinds/CloneBuffBuilding.h"
#include "game/economy/kinds/EmptyBuilding.h"
#include "game/economy/kinds/GearSellingBuilding.h"
#include "game/economy/kinds/GunBuilding.h"
#include "game/economy/kinds/GunBuildingView.h"
#include "game/economy/kinds/HealingBuilding.h"
#include "game/economy/kinds/MiningObjectBuilding.h"
#include "game/economy/kinds/MiningObjectBuildingView.h"
#include "game/economy/kinds/MoveDoorsBuilding.h"
#include "game/economy/kinds/RobotBuildingView.h"
#include "game/economy/kinds/TwoPointsMovement.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningController.h"
#include "game/economy/mining/MiningObject.h"
#include "game/economy/mining/OneTimeMiningObject.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/economy/pickups/SpawnRewardPoints.h"
#include "game/economy/pickups/SpawnRewardsController.h"
#include "game/economy/pickups/TestPickUpItemSpawner.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/economy/places/BuildingPlaceView.h"
#include "game/economy/places/LockBuildingPlace.h"
#include "game/economy/places/SpendResourceSpeedController.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RemoveAdsRewardData.h"
#include "game/economy/rewards/UpgradeRewardData.h"
#include "game/economy/spawning/SpawnCloneBuilding.h"
#include "game/economy/spawning/SpawnCloneByTriggerBuilding.h"

namespace game {

namespace {

// Some types have no include of their own name above, such as `ResourceStackView`, so the include
// list cannot be used to check that a type is registered.
void RegisterItemsAndRewards(engine::Registry& registry) {
    registry.Add<ItemAsset>();
    registry.Add<FlightItem>();
    registry.Add<StackView>();
    registry.Add<ResourceStackView>();
    registry.Add<StackHolder>();

    // Rewards are added one by one under their concrete types; a new kind of reward needs its own
    // line here.
    registry.Add<GiveItemsRewardData>();
    registry.Add<GiveBuffRewardData>();
    registry.Add<RemoveAdsRewardData>();
    registry.Add<UpgradeRewardData>();
}

// Everything here is added unconditionally, `TestPickUpItemSpawner` included, so no build setting
// changes the set of registered types.
void RegisterSources(engine::Registry& registry) {
    registry.Add<AbstractPickUpItem>();
    registry.Add<PickUpItemMovement>();
    registry.Add<PickUpCollector>();
    registry.Add<SpawnRewardPoints>();
    registry.Add<SpawnRewardsController>();
    registry.Add<TestPickUpItemSpawner>();

    registry.Add<PassiveIncomeController>();

    registry.Add<MiningObject>();
    registry.Add<OneTimeMiningObject>();
    registry.Add<MiningController>();
    registry.Add<MiningBuildingsController>();
}

void RegisterBuildingParts(engine::Registry& registry) {
    registry.Add<BuildingStagesView>();
    registry.Add<UpdateVisibilityView>();
    registry.Add<BuildingPlace>();
    registry.Add<BuildingPlaceView>();
    registry.Add<LockBuildingPlace>();
    registry.Add<SpendResourceSpeedController>();

    // Views that belong to a single building kind have to be listed by hand, because
    // `RegisterKind` adds just the building and its asset. Six of the kinds below have such a
    // line; a new kind with a view needs one here as well as its entry there.
    registry.Add<CapsuleBuildingView>();
    registry.Add<CloneBuffBuildingView>();
    registry.Add<GunBuildingView>();
    registry.Add<MiningObjectBuildingView>();
    registry.Add<RobotBuildingView>();
    registry.Add<SpawnCloneByTriggerBuildingView>();
    registry.Add<TwoPointsMovement>();
    registry.Add<AutoTwoPointsMovement>();
}

// Keeps a building and its asset together, so that a kind is not entered by half. Neither type can
// be deduced from the argument, so both must be spelled out, the building first.
template <class TBuilding, class TAsset>
void RegisterKind(engine::Registry& registry) {
    registry.Add<TBuilding>();
    registry.Add<TAsset>();
}

// Each line makes two entries, so the 13 kinds come to 26.
void RegisterBuildingKinds(engine::Registry& registry) {
    RegisterKind<BuffBuilding, BuffBuildingAsset>(registry);
    RegisterKind<CapsuleBuilding, CapsuleBuildingAsset>(registry);
    RegisterKind<CloneBuffBuilding, CloneBuffBuildingAsset>(registry);
    RegisterKind<DroneBuilding, DroneBuildingAsset>(registry);
    RegisterKind<EmptyBuilding, EmptyBuildingAsset>(registry);
    RegisterKind<GunBuilding, GunBuildingAsset>(registry);
    RegisterKind<HealthRegenBuilding, HealthRegenBuildingAsset>(registry);
    RegisterKind<HealZoneBuilding, HealZoneBuildingAsset>(registry);
    RegisterKind<MiningObjectBuilding, MiningObjectBuildingAsset>(registry);
    RegisterKind<MoveDoorsBuilding, MoveDoorsBuildingAsset>(registry);
    RegisterKind<RobotBuilding, RobotBuildingAsset>(registry);
    RegisterKind<SpawnCloneBuilding, SpawnCloneBuildingAsset>(registry);
    RegisterKind<SpawnCloneByTriggerBuilding, SpawnCloneByTriggerBuildingAsset>(registry);
}

}  // namespace

// A new helper has to be called from here, or its types stay unregistered.
void RegisterEconomy(engine::Registry& registry) {
    RegisterItemsAndRewards(registry);
    RegisterSources(registry);
    RegisterBuildingParts(registry);
    RegisterBuildingKinds(registry);
}

}  // namespace game
