#pragma once

#include <memory>

#include "game/economy/buildings/IGetProgress.h"
#include "game/economy/items/ItemInstance.h"
#include "game/economy/places/GracePause.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/ui/views/ActivateView.h"

namespace game {

class BuildingAsset;
class BuildingPlaceView;
class LockBuildingPlace;
class PlayerChecker;
struct BuildingPlaceState;

/// The marked zone where the hero pays for a building bit by bit. The saved debt drops with each payment; the shown
/// one drops when that payment's item has flown over and landed.
class BuildingPlace final : public ActivateView, public IGetProgress {
public:
    /// Raised after every landing.
    engine::Event<> OnProgressChanged;

    void Describe(engine::Fields& fields) override;

    void Init(std::shared_ptr<BuildingPlaceState> state, const BuildingAsset& asset);

    /// Lets go of the zone and of the shared payment speed.
    void Clear();

    float GetProgress() const override;

    /// The hero stands here, could pay, and has nothing left to pay with.
    bool CanShowAdsButton() const;

    const BuildingAsset& Asset() const { return *_asset; }
    engine::Transform& AdsButtonDummy() const;
    bool IsUnlocked() const { return _unlock; }

    /// The remaining price as it is shown.
    const ItemInstance& LeftToBuildItem() const { return _delayedLeftCount; }

    /// The remaining price as it is saved, and its share of the whole.
    float LeftToBuildValue() const;
    float LeftToBuildNormalValue() const;

private:
    void OnShow() override { _pause.Start(_delayTryBuildingAfterShow); }
    void OnFrame(float deltaTime) override;
    void OnDestroy() override { Clear(); }

    void TryShow();
    void SetUnlock(bool unlock);
    void OnPlayerEnter();
    void OnPlayerExit();
    bool IsPaying() const;
    void TryPlaceBuilding(float deltaTime);
    void Pay(double amount);
    engine::Sequence Land(double amount, float flightTime);

    float _delayTryBuildingAfterShow = 2;
    engine::Ref<BuildingPlaceView> _buildingPlaceView;
    engine::Ref<PlayerChecker> _playerChecker;
    engine::Ref<engine::Transform> _adsButtonDummy;
    engine::Ref<LockBuildingPlace> _lockBuildingPlace;

    bool _unlock = false;
    std::shared_ptr<BuildingPlaceState> _state;
    const BuildingAsset* _asset = nullptr;
    GracePause _pause;
    float _currentSpendResourcesTime = 0;
    ItemInstance _delayedLeftCount;
    ConditionSubscriber _showConditionSubscriber;
    ConditionSubscriber _lockConditionSubscriber;
    engine::Subscriptions _zoneEvents;
};

}  // namespace game
