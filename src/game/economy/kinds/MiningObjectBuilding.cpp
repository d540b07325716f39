/*
 * Drives a resource node through a cycle of mining, reload and return. Damage events copy the
 * node's loss into the saved hit points, and its death stores the time at which the reload ends.
 * `DoUpdate` polls until the node may return and then respawns it. Hiding or clearing the building
 * ends the cycle.
 */
#include "game/economy/kinds/MiningObjectBuilding.h"

#include <algorithm>

#include "engine/canvas/Sprite.h"
#include "game/combat/health/Health.h"
#include "game/economy/kinds/MiningObjectBuildingView.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/services/offers/AdsChestController.h"

namespace game {

void MiningObjectBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Optional("ReloadTime", ReloadTime);
    fields.Optional("BaseInfoIcon", BaseInfoIcon);
}

void MiningObjectBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_view", _view);
    fields.Required("_miningObject", _miningObject);
}

bool MiningObjectBuilding::CanShowMiningObject() const {
    // The node must be dead here, which keeps `DoUpdate` from respawning a live one on every tick.
    return IsBuilt() && NodeHealth().IsDie() && !IsDuringReload() && !IsHideAll();
}

void MiningObjectBuilding::OnInit() {
    Building::OnInit();
    _view->Init({*this, _reloadProgressHolder});

    _miningObject->Init();
    Health& health = NodeHealth();
    _healthEvents +=
        health.OnGetDamage.Subscribe([this](const ITargetData*, float damage) { OnMiningObjectGetDamage(damage); });
    _healthEvents += health.OnDie.Subscribe([this](const ITargetData*) { OnDieMiningObject(); });
    GameController::Instance().BaseMiningController().Add(_miningObject);

    // The hint keeps a `Ref` and tests it before the call, so the condition simply fails once the
    // building is gone.
    const auto canShowHint = [self = engine::Ref<MiningObjectBuilding>(*this)] {
        return self && self->CanShowBaseInfo();
    };
    _startBaseInfoLogic.Init({Asset().BaseInfoIcon, canShowHint});
}

void MiningObjectBuilding::DoUpdate(float /*deltaTime*/) {
    if (CanShowMiningObject()) ShowMiningObject();
    _view->UpdateView(IsDuringReload() && !IsHideAll(), NumberFormatUtils::GetFormatTime(ReloadTimeLeft()));
}

Health& MiningObjectBuilding::NodeHealth() const {
    return _miningObject->Data()->Health();
}

float MiningObjectBuilding::ReloadTimeLeft() const {
    return Helper::GetLeftReloadTime(State().ReloadTime);
}

float MiningObjectBuilding::GetReloadProgress() const {
    const auto reloadTime = static_cast<float>(Asset().ReloadTime);
    // With a `ReloadTime` of 60 and 45 seconds left this gives (60 - 45) / 60 = 0.25. A reload
    // time of 0 counts as finished, which avoids the division by zero.
    return reloadTime != 0 ? (reloadTime - ReloadTimeLeft()) / reloadTime : 1;
}

bool MiningObjectBuilding::CanShowBaseInfo() const {
    return IsBuilt() && NodeHealth().HasHp() && !IsDuringReload() && !IsHideAll();
}

void MiningObjectBuilding::ShowMiningObject() {
    float& hp = State().CurrentMiningObjectHp;
    const float maxHp = NodeHealth().MaxHp();
    // Saved hit points within the range are kept, so a node left at 40 of 100 returns with 40. A
    // value of 0, left by a mined-out node, or one above the maximum becomes the full 100. `hp` is
    // a reference, so the correction also reaches the state.
    if (hp <= 0 || hp > maxHp) hp = maxHp;
    _miningObject->StartRespawn(0, hp);
    _startBaseInfoLogic.TryStart();
}

void MiningObjectBuilding::OnMiningObjectGetDamage(float damage) {
    float& hp = State().CurrentMiningObjectHp;
    // Clamped at zero, so 5 hit points hit for 8 are saved as 0, not -3.
    hp = std::max(hp - damage, 0.0f);
}

void MiningObjectBuilding::OnDieMiningObject() {
    State().ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
    AdsChestController::Instance().TryShowGemChest(_miningObject->DieResourceCount());
    _startBaseInfoLogic.Clear();
}

void MiningObjectBuilding::RemoveMiningObject() {
    // The events end before the node is hidden, so that hiding it cannot change the saved hit
    // points or start a reload.
    _healthEvents.End();
    if (_miningObject) _miningObject->ForceHide();
}

}  // namespace game
