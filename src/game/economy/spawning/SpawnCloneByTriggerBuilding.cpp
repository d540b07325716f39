/*
 * Joins a spawn logic, which times the hero's stay and makes the clone, with a sale, which decides
 * whether it can be paid for and takes the price. The spawn logic asks the sale before a paid
 * start and reports back when one begins, and only then is the price taken. A watched video starts
 * a spawn by another path that charges nothing. Each frame advances the spawn logic first, then
 * refreshes the sign, the offer and the hint.
 */
#include "game/economy/spawning/SpawnCloneByTriggerBuilding.h"

#include <optional>
#include <vector>

#include "engine/content/Mistakes.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/economy/spawning/SpawnCloneByTriggerData.h"
#include "game/framework/statistics/StatisticController.h"

namespace game {

namespace {

// Serves as both the placement and the item id of the video offer.
constexpr const char* OfferName = "big_clone";

}  // namespace

void SpawnCloneByTriggerBuildingAsset::Describe(engine::Fields& fields) {
    SpawningBuildingAsset::Describe(fields);
    fields.Required("SpawnCost", SpawnCost);
    fields.Required("Hp", Hp);
    fields.Required("Damage", Damage);
    fields.Optional("CloneScale", CloneScale);
    fields.Optional("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Optional("StartSpawnCost", StartSpawnCost);
}

void SpawnCloneByTriggerBuildingAsset::Check(engine::Mistakes& mistakes) const {
    SpawningBuildingAsset::Check(mistakes);
    // Being required only ensures that a value is given; this also turns down 0 and negative
    // health.
    mistakes.RequireAbove(Source(), "Hp", Hp, 0.0f);
}

void SpawnCloneByTriggerBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_view", _view);
    _sale.DescribeZones(fields);
}

void SpawnCloneByTriggerBuilding::OnInit() {
    Building::OnInit();
    // The callbacks capture `this`, so the logic must not outlive the building; it is a member and
    // does not. Paid and forced starts have separate callbacks because only the first one sells.
    _spawnCloneLogic.Init({.data = GetSpawnCloneData(),
                           .spawnEffectSequence = _spawnEffectSequence,
                           .canStartSpawn = [this] { return CanStartSpawn(); },
                           .onStartSpawn = [this] { OnStartSpawn(); },
                           .onStartForceSpawn = [this] { OnStartForceSpawn(); },
                           .ignoreLimit = true});

    const SpawnCloneByTriggerBuildingAsset& asset = Asset();
    // Needs the spawn logic initialised above, whose progress the sign shows.
    _view->Init({*this, _spawnCloneLogic.GetSpawnTimeProgress()});
    // Two prices go in: `StartSpawnCost` holds until the condition is met, and `SpawnCost` after
    // that.
    _sale.Price().Init(asset.UnlockGeneralCostConditionData, asset.StartSpawnCost, asset.SpawnCost, _view);
    _sale.InitOffer(GetTransform(), {.placement = OfferName,
                                     .itemId = OfferName,
                                     .canShowAdsButton = [this] { return CanShowAdsButton(); },
                                     .onAdsView = [this] { _spawnCloneLogic.TryForceStartSpawn(); }});
    // The hint asks for enough items and the video button for too few, so the two are never wanted
    // together.
    _sale.InitHint(*this, asset.Sprite, [this] { return CanShowBaseInfo(); });
}

void SpawnCloneByTriggerBuilding::DoUpdate(float deltaTime) {
    _spawnCloneLogic.DoUpdate(deltaTime);
    _view->UpdateView(_sale.HasEnough());
    _sale.UpdateOfferAndHint(deltaTime);
}

std::shared_ptr<SpawnCloneData> SpawnCloneByTriggerBuilding::GetSpawnCloneData() const {
    const SpawnCloneByTriggerBuildingAsset& asset = Asset();
    // These are passed on as functions rather than results, so the equipment can be asked for
    // again after an upgrade.
    const auto getArmor = [] { return UpgradeController::Instance().GetBigCloneArmor(); };
    const auto getWeapons = [] { return UpgradeController::Instance().GetBigCloneWeapons(); };
    // One entry per weapon, all alike: two weapons and a `Damage` of 30 give 30 and 30.
    const std::vector<std::optional<float>> damages(getWeapons().size(), asset.Damage);
    // There is no separate first interval here, so `SpawnInterval` is passed for both times.
    return CloneFactory::CreateSpawnCloneByTriggerData(
        asset.Prefab, asset.CloneSide, asset.CloneTargetType, _spawnPoint, _spawnEffect, getArmor, asset.Hp, getWeapons,
        asset.SpawnInterval, asset.SpawnInterval, damages, asset.CloneScale, TeleportDestinationType::Base);
}

void SpawnCloneByTriggerBuilding::OnStartSpawn() {
    // The statistic is handed to the sale as a callback, and is not counted here directly.
    _sale.Sell(Asset().Id, [] { StatisticController::Instance().SpawnCloneByTrigger(); });
    _sale.RearmHint();
}

// The way in for a spawn started by a video: it is counted like a sold one, but `Sell` is not
// called, so nothing is charged.
void SpawnCloneByTriggerBuilding::OnStartForceSpawn() {
    StatisticController::Instance().SpawnCloneByTrigger();
    _sale.RearmHint();
}

// A video is offered only to a player who cannot afford the clone, and not while a spawn is
// running or still locked.
bool SpawnCloneByTriggerBuilding::CanShowAdsButton() const {
    return !_sale.HasEnough() && !_spawnCloneLogic.IsDuringSpawn() && _spawnCloneLogic.IsUnlocked();
}

}  // namespace game
