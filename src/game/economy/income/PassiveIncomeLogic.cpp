/*
 * Runs one income pile on two timers: one adds income up to the capacity, the other looks whether
 * there is enough to show. The amount lives in the saved game state, while the rate is summed up
 * anew from the buildings. When the player enters, CollectIncome hands over the whole items, hides
 * the pile and starts the show timer again.
 */
#include "game/economy/income/PassiveIncomeLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/Text.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/save/GameState.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/AdsChestController.h"

namespace game {

namespace {

constexpr const char* InterstitialPlace = "passive_income";

}  // namespace

PassiveIncomeLogic::PassiveIncomeLogic(PassiveIncomeData data) : _data(std::move(data)) {
    _playerEntered = _data.PlayerChecker->OnPlayerEnter.Subscribe([this] { CollectIncome(); });
    // The callback holds a tracked reference, so it answers false once this pile is gone.
    _startBaseInfoLogic.Init(
        {_data.BaseInfoIcon, [self = engine::Ref<PassiveIncomeLogic>(*this)] { return self && self->IsMax(); }});
    // With less than 1 saved, this hides the pile and starts the show timer; otherwise the objects
    // stay as the scene has them.
    TryHideIncomeTrigger();
    RestartAddTimer();
}

void PassiveIncomeLogic::AddIncomePerSecond(double value) {
    _currentIncomePerSecond += value;
    _data.Text->SetText(NumberFormatUtils::General(_currentIncomePerSecond) + "/s");
}

void PassiveIncomeLogic::DoUpdate(float deltaTime) {
    _showTriggerObjectLogic.TryUpdateWait(deltaTime, [this] { TryShowIncomeTrigger(); });
    _addIncomeLogic.TryUpdateWait(deltaTime, [this] { AddIncome(); });
}

void PassiveIncomeLogic::ForceShowIncomeTrigger() {
    CurrentIncome() += 1;
    TryShowIncomeTrigger();
}

void PassiveIncomeLogic::HideIncomeTrigger() {
    TransformExtensions::SetActive(_data.HideObjects, false);
    UpdateMaxInfo();
    _showTriggerObjectLogic.SetMaxWaitTime(Facade::Settings().ShowPassiveIncomeInterval);
    _showTriggerObjectLogic.Start();
}

// Returns a reference into the saved state, so writing through it changes the save's own amount.
double& PassiveIncomeLogic::CurrentIncome() const {
    return Facade::State().PassiveIncomeState.TryGetOrCreateNew(_data.ItemAsset->Id).CurrentIncome;
}

bool PassiveIncomeLogic::IsMax() const {
    // Without the test of the rate, an empty pile that earns nothing would count as full, since 0
    // >= 0.
    return _currentIncomePerSecond > 0 && CurrentIncome() >= Capacity();
}

void PassiveIncomeLogic::AddIncome() {
    double& income = CurrentIncome();
    // At a rate of 3 and a capacity of 15, a pile of 14 grows to 15, not 17.
    income = std::min(income + _currentIncomePerSecond, Capacity());
    RestartAddTimer();
}

void PassiveIncomeLogic::RestartAddTimer() {
    _addIncomeLogic.SetMaxWaitTime(Facade::Settings().AddPassiveIncomeInterval);
    _addIncomeLogic.Start();
    UpdateMaxInfo();
    _startBaseInfoLogic.TryStart();
}

bool PassiveIncomeLogic::TryHideIncomeTrigger() {
    // Only whole items can be collected, so a pile of 0.6 stays hidden. Hiding restarts the show
    // timer, which brings the next try.
    if (CurrentIncome() >= 1) return false;
    HideIncomeTrigger();
    return true;
}

void PassiveIncomeLogic::TryShowIncomeTrigger() {
    if (TryHideIncomeTrigger()) return;
    // Once the pile is shown, the wait is cleared; HideIncomeTrigger starts it again.
    _showTriggerObjectLogic.Clear();
    TransformExtensions::SetActive(_data.HideObjects, true);
}

void PassiveIncomeLogic::UpdateMaxInfo() const {
    _data.MaxInfoObject->SetActive(IsMax());
}

void PassiveIncomeLogic::CollectIncome() {
    // Taken off the pile first, since the items may cause a save.
    const double collected = std::floor(CurrentIncome());
    CurrentIncome() -= collected;
    if (const auto player = _data.PlayerChecker->PlayerNeaby()) {
        player->Collector()->Collect(RewardExtensions::CreateGiveItemsRewardData({_data.ItemAsset, collected}), true);
    }
    OnIncomeCollected.Raise(*_data.ItemAsset);

    // The wait starts over, so a new pile appears a full interval after the collection at the
    // earliest, unless it is forced.
    _showTriggerObjectLogic.Clear();
    HideIncomeTrigger();
    AdsChestController::Instance().TryShowPassiveIncomeChest(*_data.ItemAsset);
    AdsController::Instance().AdsInterstitialLogic.ShowInterstitialIfPossible(nullptr, InterstitialPlace, false);
}

}  // namespace game
