/*
 * Turns the hero's presence in a zone into small payments until the building is bought. Each
 * frame, once the pause is over, TryPlaceBuilding decides whether a payment is due, Pay takes it
 * from the saved debt and the inventory, and Land lowers the shown debt after the flight. The two
 * debts therefore differ while items are in the air, and the purchase waits for the shown one to
 * reach zero. Conditions from the asset decide whether the place is visible and unlocked.
 */
#include "game/economy/places/BuildingPlace.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/WorldFlightItemsLogic.h"
#include "game/economy/places/BuildingPlaceView.h"
#include "game/economy/places/BuyManager.h"
#include "game/economy/places/LockBuildingPlace.h"
#include "game/economy/places/SpendResourceSpeedController.h"
#include "game/framework/bootstrap/FlightItemsController.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/save/BuildingState.h"
#include "game/services/offers/AdsBuildingPlaceController.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

namespace {

// One controller serves every place, so whoever starts the speed-up on entry must also end it on
// exit or in Clear.
SpendResourceSpeedController& Speed() {
    return GameController::Instance().SpendResourceSpeedController();
}

}  // namespace

void BuildingPlace::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Optional("_delayTryBuildingAfterShow", _delayTryBuildingAfterShow);
    fields.Required("_buildingPlaceView", _buildingPlaceView);
    fields.Required("_playerChecker", _playerChecker);
    fields.Optional("_adsButtonDummy", _adsButtonDummy);
    fields.Optional("_lockBuildingPlace", _lockBuildingPlace);
}

void BuildingPlace::Init(std::shared_ptr<BuildingPlaceState> state, const BuildingAsset& asset) {
    _state = std::move(state);
    _asset = &asset;
    // A finished building needs no zone events or conditions, so nothing below is set up for it.
    if (_state->IsBuilt) {
        Clear();
        return Hide();
    }

    _zoneEvents += _playerChecker->OnPlayerEnter.Subscribe([this] { OnPlayerEnter(); });
    _zoneEvents += _playerChecker->OnPlayerExit.Subscribe([this] { OnPlayerExit(); });

    // Must be set before the view's Init, which at once asks this place for GetProgress. Starting
    // from the saved debt also means that payments still in flight at the last save count as
    // landed.
    _delayedLeftCount = {asset.Cost.ItemAsset, _state->LeftBuildCount};
    _buildingPlaceView->Init(*this, asset.Sprite, asset.Cost.ItemAsset, _delayedLeftCount.Count);

    const auto hide = [this] { Hide(); };
    const auto show = [this] { TryShow(); };
    _showConditionSubscriber.Init(asset.ShowPlaceConditions, hide, show, nullptr, true);

    const auto lock = [this] { SetUnlock(false); };
    const auto unlock = [this] { SetUnlock(true); };
    _lockConditionSubscriber.Init(asset.LockPlaceCondition, lock, unlock, nullptr, true);
    if (_lockBuildingPlace) _lockBuildingPlace->SetCondition(asset.LockPlaceCondition.get());
}

void BuildingPlace::Clear() {
    _zoneEvents.End();
    // Clear also runs on destruction, when the game controller may no longer be there.
    if (GameController::IsAwake()) Speed().EndChangeSpeed();
}

float BuildingPlace::GetProgress() const {
    const double price = _asset->Cost.Count;
    if (price <= 0) return 0;
    // With a price of 100 and 25 still shown as owed, this gives 0.75.
    return static_cast<float>(std::clamp((price - _delayedLeftCount.Count) / price, 0.0, 1.0));
}

bool BuildingPlace::CanShowAdsButton() const {
    // IsPaying goes first because it ensures that the cost has an item to look up. IsPreBuilt
    // rules out a place that is paid in full and only waits for its last items to land.
    return IsPaying() && !_state->IsPreBuilt && InventoryManager::GetItemCount(_asset->Cost.ItemAsset->Id) <= 0;
}

engine::Transform& BuildingPlace::AdsButtonDummy() const {
    return _adsButtonDummy ? *_adsButtonDummy : GetTransform();
}

float BuildingPlace::LeftToBuildValue() const {
    return static_cast<float>(_state->LeftBuildCount);
}

float BuildingPlace::LeftToBuildNormalValue() const {
    const double price = _asset->Cost.Count;
    return price != 0 ? static_cast<float>(_state->LeftBuildCount / price) : 0;
}

void BuildingPlace::OnFrame(float deltaTime) {
    // During the pause there is neither payment nor an ads button.
    if (!_pause.IsOver()) return _pause.DoUpdate(deltaTime);
    TryPlaceBuilding(deltaTime);
    if (CanShowAdsButton()) AdsBuildingPlaceController::Instance().TryShowAdsButton(*this);
}

void BuildingPlace::TryShow() {
    // The building may have come for free while its place was still waiting to be shown.
    if (_state->IsBuilt || _asset->IsHideAll()) return Hide();
    Show();
}

void BuildingPlace::SetUnlock(bool unlock) {
    _unlock = unlock;
    if (_lockBuildingPlace) _lockBuildingPlace->UpdateView(!unlock);
}

void BuildingPlace::OnPlayerEnter() {
    _pause.OnPlayerEnter();
    Speed().StartChangeSpeed();
    _currentSpendResourcesTime = 0;
    _buildingPlaceView->ScaleUpObject().ScaleUp();
}

void BuildingPlace::OnPlayerExit() {
    Speed().EndChangeSpeed();
    _buildingPlaceView->ScaleUpObject().ScaleDown();
}

bool BuildingPlace::IsPaying() const {
    return _unlock && !_state->IsBuilt && _asset->Cost.ItemAsset != nullptr && _playerChecker->HasPlayer();
}

void BuildingPlace::TryPlaceBuilding(float deltaTime) {
    if (!IsPaying()) return;

    SpendResourceSpeedController& speed = Speed();
    const float delay = speed.CurrentDelaySpendResources();
    _currentSpendResourcesTime += deltaTime;
    if (_currentSpendResourcesTime < delay) return;
    // Subtracting keeps the surplus for the next frame, at one payment per frame: with a delay of
    // 0.1 and 0.25 gathered, one payment is made and 0.15 remains.
    _currentSpendResourcesTime -= delay;

    const ItemInstance& cost = _asset->Cost;
    // The smallest limit wins: a portion of 10, 7 items held and a debt of 4 give 4. Empty pockets
    // or a settled debt give 0, and nothing is paid.
    const double amount = std::min({speed.GetCurrentResourceCountFromMaxValue(cost.Count),
                                    InventoryManager::GetItemCount(cost.ItemAsset->Id), _state->LeftBuildCount});
    if (amount > 0) Pay(amount);
}

void BuildingPlace::Pay(double amount) {
    const ItemAsset& item = *_asset->Cost.ItemAsset;
    // The debt drops first: a change of the inventory may cause a save, which must not miss what was paid.
    _state->LeftBuildCount -= amount;
    if (_state->LeftBuildCount <= 0) _state->IsPreBuilt = true;
    InventoryManager::Withdraw(item.Id, amount);

    // Relies on IsPaying, checked earlier in the same call chain, for a hero inside the zone.
    engine::Transform& hero = *_playerChecker->PlayerNeaby()->Data()->CenterPoint();
    const float flightTime =
        FlightItemsController::WorldFlightItemsLogic().ShowFlightItem(item.FlightItemPrefab, hero, GetTransform(), 1);
    StartSequence(Land(amount, flightTime));
}

engine::Sequence BuildingPlace::Land(double amount, float flightTime) {
    co_await engine::Seconds(flightTime);
    _delayedLeftCount.Count -= amount;
    _buildingPlaceView->UpdateView(_delayedLeftCount.Count);
    OnProgressChanged.Raise();
    // Several landings can be pending at once, each with its own amount. TryBuy refuses a place
    // that is already built or still has saved debt, so the purchase completes only once.
    if (_delayedLeftCount.Count <= 0) BuyManager::TryBuy(*_asset, *_state);
}

}  // namespace game
