#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/economy/buildings/Building.h"
#include "game/economy/kinds/StandAndPayLogic.h"
#include "game/framework/save/BuildingState.h"

namespace game {

class GunBuildingView;
class GunMorpherSequence;

/// Configures a `GunBuilding`.
class GunBuildingAsset final : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    ItemInstance ShotCost;
    std::int64_t ReloadTime = 0;     ///< Seconds, which also pass while the game is closed.
    float StartShotTime = 0;         ///< How long the hero must stay.
    float AoeEffectDelay = 0;        ///< Not read: the strike has its own timing.
    float ShotAfterEffectDelay = 0;  ///< Likewise.
    float Damage = 100;
    std::shared_ptr<ConditionData> UnlockGeneralCostConditionData;  ///< Ends the `StartShotCost`.
    ItemInstance StartShotCost;
};

/// A cannon that sells one strike on the arena for each reload.
class GunBuilding final : public Building<GunBuildingState, GunBuildingAsset> {
public:
    void Describe(engine::Fields& fields) override;

    const StandAndPayLogic& Sale() const { return _sale; }

    /// The reload is over.
    bool CanShot() const { return ReloadTimeLeft() <= 0; }

private:
    void OnInit() override;
    void DoUpdate(float deltaTime) override;

    float ReloadTimeLeft() const;
    void TryUpdateStartShot(float deltaTime);
    void StartShot();
    void ForceStartShot();
    void StartReload();
    engine::Sequence Shoot();
    bool CanShowAdsButton() const;
    bool CanShowBaseInfo() const;

    engine::Ref<GunBuildingView> _gunBuildingView;
    engine::Ref<GunMorpherSequence> _gunMorpherSequence;
    std::vector<engine::Ref<engine::Object>> _hideObjectsDuringShoot;
    StandAndPayLogic _sale;
};

}  // namespace game
