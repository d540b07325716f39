#pragma once

#include <cstdint>

#include "game/economy/buildings/Building.h"
#include "game/economy/buildings/GetProgressHolder.h"
#include "game/framework/save/BuildingState.h"
#include "game/ui/hud/StartBaseInfoLogic.h"

namespace game {

class Health;
class MiningObject;
class MiningObjectBuildingView;

/// Configures a `MiningObjectBuilding`.
class MiningObjectBuildingAsset final : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::int64_t ReloadTime = 1;  ///< Seconds, which also pass while the game is closed.
    const engine::Sprite* BaseInfoIcon = nullptr;
};

/// Keeps one resource node, whose hit points are saved and which grows back some time after it was mined out.
class MiningObjectBuilding final : public Building<MiningObjectBuildingState, MiningObjectBuildingAsset> {
public:
    void Describe(engine::Fields& fields) override;

    bool IsDuringReload() const { return ReloadTimeLeft() > 0; }
    bool CanShowMiningObject() const;

private:
    void OnInit() override;
    void DoUpdate(float deltaTime) override;
    void OnHideAll() override { RemoveMiningObject(); }
    void Clear() override { RemoveMiningObject(); }

    Health& NodeHealth() const;
    float ReloadTimeLeft() const;
    float GetReloadProgress() const;
    bool CanShowBaseInfo() const;
    void ShowMiningObject();
    void OnMiningObjectGetDamage(float damage);
    void OnDieMiningObject();
    void RemoveMiningObject();

    engine::Ref<MiningObjectBuildingView> _view;
    engine::Ref<MiningObject> _miningObject;
    GetProgressHolder _reloadProgressHolder{[this] { return GetReloadProgress(); }};
    StartBaseInfoLogic _startBaseInfoLogic;
    engine::Subscriptions _healthEvents;
};

}  // namespace game
