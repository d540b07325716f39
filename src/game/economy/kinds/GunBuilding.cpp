/*
 * Runs a cannon whose shot is earned by paying during a stay or by watching an ad. Both ways start
 * the reload and then the `Shoot` sequence, but the ad way skips the payment. The reload is kept
 * in the state as an end time, from which `CanShot`, the sign, the offer and the hint all follow.
 */
#include "game/economy/kinds/GunBuilding.h"

#include "game/combat/damage/CannonShotController.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/visuals/GunMorpherSequence.h"
#include "game/economy/kinds/GunBuildingView.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/statistics/StatisticController.h"

namespace game {

namespace {

constexpr const char* OfferName = "cannon";

}  // namespace

void GunBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Required("ShotCost", ShotCost);
    fields.Optional("ReloadTime", ReloadTime);
    fields.Optional("StartShotTime", StartShotTime);
    fields.Optional("AoeEffectDelay", AoeEffectDelay);
    fields.Optional("ShotAfterEffectDelay", ShotAfterEffectDelay);
    fields.Optional("Damage", Damage);
    fields.Optional("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Optional("StartShotCost", StartShotCost);
}

void GunBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    _sale.DescribeZones(fields);
    fields.Required("_gunBuildingView", _gunBuildingView);
    fields.Required("_gunMorpherSequence", _gunMorpherSequence);
    fields.Optional("_hideObjectsDuringShoot", _hideObjectsDuringShoot);
}

void GunBuilding::OnInit() {
    Building::OnInit();
    const GunBuildingAsset& asset = Asset();
    _gunBuildingView->Init({*this, _sale.Stay()});
    _sale.Price().Init(asset.UnlockGeneralCostConditionData, asset.StartShotCost, asset.ShotCost, _gunBuildingView);
    _sale.InitOffer(GetTransform(), {.placement = OfferName,
                                     .itemId = OfferName,
                                     .canShowAdsButton = [this] { return CanShowAdsButton(); },
                                     .onAdsView = [this] { ForceStartShot(); }});
    _sale.InitHint(*this, asset.Sprite, [this] { return CanShowBaseInfo(); });
}

void GunBuilding::DoUpdate(float deltaTime) {
    // The stay advances before the sign is drawn, so the sign reads the state that this tick's
    // stay left behind.
    TryUpdateStartShot(deltaTime);
    _gunBuildingView->UpdateView(CanShot(), _sale.HasEnough(), NumberFormatUtils::GetFormatTime(ReloadTimeLeft()));
    _sale.UpdateOfferAndHint(deltaTime);
}

float GunBuilding::ReloadTimeLeft() const {
    return Helper::GetLeftReloadTime(State().ReloadTime);
}

void GunBuilding::TryUpdateStartShot(float deltaTime) {
    if (_sale.UpdateStay(CanShot(), Asset().StartShotTime, deltaTime)) StartShot();
}

void GunBuilding::StartShot() {
    // The reload is handed to `Sell` as a callback, so its start is tied to the sale and not to
    // the animation below.
    _sale.Sell(Asset().Id, [this] { StartReload(); });
    StartSequence(Shoot());
}

void GunBuilding::ForceStartShot() {
    // Drops any stay in progress, so that time already spent standing does not carry over into a
    // paid shot after the free one.
    _sale.ClearStay();
    StartReload();
    StartSequence(Shoot());
}

// Shared by the paid and the ad shot, so both count in the statistics. The stored value is an end
// time, not a duration: with a `ReloadTime` of 60, a shot at timestamp 1000 stores 1060.
void GunBuilding::StartReload() {
    State().ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
    StatisticController::Instance().MakeGunShoot();
}

// Spans many frames: it waits out the morph, fires, and waits again until the strike is over. The
// hidden objects return only after that second wait, so an early exit added between the two
// `SetActive` calls would leave them hidden.
engine::Sequence GunBuilding::Shoot() {
    TransformExtensions::SetActive(_hideObjectsDuringShoot, false);
    _gunMorpherSequence->StartMorphFire();
    co_await engine::Seconds(_gunMorpherSequence->GetSequenceTime());

    _gunBuildingView->PlayMuzzleEffect();
    const engine::TaskHandle strike = CannonShotController::Instance().Play(CloneSide::Player, Asset().Damage);
    co_await strike;

    TransformExtensions::SetActive(_hideObjectsDuringShoot, true);
    _sale.RearmHint();
}

// The ad is offered to a hero who cannot pay, the hint to one who can. `HasEnough` appears with
// opposite signs in the two conditions, so they never hold together.
bool GunBuilding::CanShowAdsButton() const {
    return IsBuilt() && !_sale.Stay().IsWait() && CanShot() && !_sale.HasEnough();
}

bool GunBuilding::CanShowBaseInfo() const {
    return IsBuilt() && CanShot() && _sale.HasEnough();
}

}  // namespace game
