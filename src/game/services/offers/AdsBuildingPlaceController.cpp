/*
 * Lets a single button serve one building place at a time. A place that reports itself through
 * `TryShowAdsButton` is held until it stops qualifying, and a watched video adds the amount it
 * still owes to the inventory. `Qualifies` is the common test for taking a place, showing the
 * button and letting the place go.
 */
#include "game/services/offers/AdsBuildingPlaceController.h"

#include "engine/content/Fields.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/ui/hud/UIFactory.h"

namespace game {

namespace {

constexpr const char* BuildingPlacement = "building_place";

}  // namespace

void AdsBuildingPlaceData::Describe(engine::Fields& fields) {
    fields.Optional("MinLeftToBuildCount", MinLeftToBuildCount);
    fields.Optional("MaxLeftToBuildCount", MaxLeftToBuildCount);
}

void AdsBuildingPlaceController::Describe(engine::Fields& fields) {
    fields.Required("_dummyAdsButton", _dummyAdsButton);
    fields.Optional("_unlockData", _unlockData);
}

void AdsBuildingPlaceController::Init() {
    RVButton& button = UIFactory::Instance().CreateAdsButton(*_dummyAdsButton).button;
    const auto isOffered = [this] { return _buildingPlace && Qualifies(*_buildingPlace); };
    _adsButtonLogic.Init(
        button, [this] { GiveMissingAmount(); }, nullptr, isOffered, BuildingPlacement,
        AdsController::Settings().SpaceAdsButtonSource, "", 0);
    _unlockLogic.Init(_unlockData, nullptr);
}

void AdsBuildingPlaceController::TryShowAdsButton(BuildingPlace& place) {
    // The place already held wins: another one is ignored until `Detach`, and repeated calls from
    // the same place cost little.
    if (!AdsController::AreOffersAllowed() || _buildingPlace || !Qualifies(place)) return;
    _buildingPlace = place;
    // Each payment changes what is owed, so the text and the value on the button follow the
    // progress.
    _placeProgress = place.OnProgressChanged.Subscribe([this] { UpdateOffer(); });
    _dummyAdsButton->SetPosition(place.AdsButtonDummy().Position());
    _adsButtonLogic.SetItemId(place.Asset().Id);
    UpdateOffer();
}

void AdsBuildingPlaceController::OnFrame(float deltaTime) {
    // Letting go before the button's update makes `isOffered` false in time for the button to hide
    // in this frame.
    if (_buildingPlace && !Qualifies(*_buildingPlace)) Detach();
    _adsButtonLogic.DoUpdate(deltaTime);
}

bool AdsBuildingPlaceController::Qualifies(const BuildingPlace& place) const {
    const AdsBuildingPlaceData& tier = _unlockLogic.CurrentData();
    const float left = place.LeftToBuildValue();
    // Both bounds are included: with the default tier of 1 to 2, an amount of 2 qualifies, while
    // 0.5 and 2.5 do not.
    return place.CanShowAdsButton() && tier.MinLeftToBuildCount <= left && left <= tier.MaxLeftToBuildCount;
}

void AdsBuildingPlaceController::Detach() {
    // The subscription ends before the place is cleared, because `UpdateOffer` uses
    // `_buildingPlace` without checking it.
    _placeProgress.End();
    _buildingPlace = nullptr;
    _adsButtonLogic.SetAdditionalText("");
}

// The missing amount is the price that the place shows, which still counts payments that are on their way: the video
// pays what the player sees, and whatever is left over after those land stays in the inventory.
void AdsBuildingPlaceController::UpdateOffer() {
    const ItemInstance missing = _buildingPlace->LeftToBuildItem();
    _adsButtonLogic.SetAdditionalText(missing.ToStringWithIcon());
    _adsButtonLogic.SetValue(missing.Count);
}

void AdsBuildingPlaceController::GiveMissingAmount() {
    // The amount is read when the video pays out, so progress made in the meantime is taken into
    // account.
    if (_buildingPlace) InventoryManager::AddToItem(_buildingPlace->LeftToBuildItem());
}

}  // namespace game
