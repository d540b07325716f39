#pragma once

#include <memory>

#include "game/economy/buildings/Building.h"
#include "game/economy/kinds/SaleView.h"
#include "game/economy/kinds/StandAndPayLogic.h"
#include "game/economy/spawning/SpawningBuilding.h"
#include "game/economy/spawning/SpawningBuildingAsset.h"
#include "game/framework/save/BuildingState.h"

namespace game {

/// Configures a `SpawnCloneByTriggerBuilding`. Its `SpawnInterval` is how long the hero must stay.
class SpawnCloneByTriggerBuildingAsset final : public SpawningBuildingAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    ItemInstance SpawnCost;
    float Hp = 0;
    float Damage = 0;
    engine::Vec3 CloneScale{1};
    std::shared_ptr<ConditionData> UnlockGeneralCostConditionData;  ///< Ends the `StartSpawnCost`.
    ItemInstance StartSpawnCost;
};

/// The sign of a `SpawnCloneByTriggerBuilding`, whose sale never closes.
class SpawnCloneByTriggerBuildingView final : public SaleView {
public:
    void UpdateView(bool hasItems) { ShowSale(true, hasItems); }
};

/// Sells one big clone for each stay in its zone, whatever the clone limit says.
class SpawnCloneByTriggerBuilding final
    : public Building<SpawnCloneByTriggerBuildingState, SpawnCloneByTriggerBuildingAsset, SpawningBuilding> {
public:
    void Describe(engine::Fields& fields) override;

    const StandAndPayLogic& Sale() const { return _sale; }

    bool CanStartSpawn() const { return _sale.CanPay(); }

private:
    void OnInit() override;
    void DoUpdate(float deltaTime) override;

    std::shared_ptr<SpawnCloneData> GetSpawnCloneData() const;
    void OnStartSpawn();
    void OnStartForceSpawn();
    bool CanShowAdsButton() const;
    bool CanShowBaseInfo() const { return IsBuilt() && _sale.HasEnough(); }

    engine::Ref<SpawnCloneByTriggerBuildingView> _view;
    StandAndPayLogic _sale;
};

}  // namespace game
