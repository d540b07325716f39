/*
 * Takes a building from its saved state through purchase to completion. `OnCreate` hands it to
 * `PostInitManager`; `Init` then repairs the saved price, subscribes to purchases and sets up the
 * place and the stages. A purchase comes back through `BuyManager::OnBuyBuilding`, whether the
 * hero paid or the building is built by default. Passive income is added in one of two places: at
 * setup if the save says built, or on completion.
 */
#include "game/economy/buildings/AbstractBuilding.h"

#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/particles/ParticleEffect.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/buildings/BuildingStagesView.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/bootstrap/PostInitManager.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/save/BuildingState.h"

namespace game {

// A place takes the smallest of what the hero has and what is owed, so a price of nothing is never paid, and one that
// is not built for free then never completes.
void AbstractBuilding::Check(engine::Mistakes& mistakes) const {
    // With no place, or when built by default, nobody has to pay, so neither the price nor the
    // waiting matters.
    if (_isBuildByDefault || !_buildingPlace) return;
    const BuildingAsset& asset = Asset();
    const ItemInstance& cost = asset.GetCost();
    if (cost.ItemAsset == nullptr || cost.Count <= 0) {
        mistakes.Add(Source(), "the place of {} can never be paid: its Cost needs an ItemAsset and a Count above 0",
                     asset.Id);
    }
    // A place shown or unlocked only once it is built, itself or through others that wait for it, is never built.
    std::vector<const BuildingAsset*> awaited;
    if (!asset.WaitsFor(asset, awaited)) return;
    // The first entry tells the two cases apart: the asset itself means a direct wait, another one
    // is the first link of the chain. It is read unchecked, so `WaitsFor` must leave an entry
    // whenever it returns true.
    if (awaited.front() == &asset)
        return mistakes.Add(Source(), "the place of {} waits for itself to be built", asset.Id);
    mistakes.Add(Source(), "the place of {} waits, through {}, for itself to be built", asset.Id, awaited.front()->Id);
}

void AbstractBuilding::Describe(engine::Fields& fields) {
    fields.Optional("_isBuildByDefault", _isBuildByDefault);
    fields.Optional("_buildByConditionData", _buildByConditionData);
    fields.Optional("_placeBuildingEffect", _placeBuildingEffect);
    fields.Required("_stagesView", _stagesView);
    fields.Optional("_buildingPlace", _buildingPlace);
}

// The order matters. `Prepare` may mark the building as built, which `OnInit` reads for the
// income, and the purchase listener must be in place before a default build can raise the event.
void AbstractBuilding::Init() {
    Prepare();
    Listen(BuyManager::OnBuyBuilding, [this](const BuildingAsset& bought) { TryCompleteBuilding(bought); });
    OnInit();
    _isInit = true;

    if (!_isBuildByDefault) return;
    const auto build = [this] { BuyManager::TryForceBuy(Asset()); };
    _buildByConditionSubscriber.Init(_buildByConditionData, nullptr, build, nullptr, true);
}

bool AbstractBuilding::IsBuilt() const {
    return SavedState()->BuildingPlaceState.IsBuilt;
}

bool AbstractBuilding::IsHideAll() const {
    return Asset().IsHideAll();
}

void AbstractBuilding::OnInit() {
    if (_buildingPlace) {
        const std::shared_ptr<BuildingState>& state = SavedState();
        _buildingPlace->Init({state, &state->BuildingPlaceState}, Asset());
    }
    // Subscribed before the view's `Init`, so that a hide raised during it is heard as well.
    Listen(_stagesView->OnHideAll, [this] { OnHideAll(); });
    _stagesView->Init(*this, Asset().HideAllConditions);
    TryAddPassiveIncome();
}

void AbstractBuilding::OnBuildingComplete() {
    if (_buildingPlace) _buildingPlace->Clear();
    ConditionManager::UpdateCondition();
    if (_placeBuildingEffect) _placeBuildingEffect->Play();
    _stagesView->CheckNextStage(false);
    TryAddPassiveIncome();
}

void AbstractBuilding::OnCreate() {
    PostInitManager::TryInit(*this);
}

void AbstractBuilding::OnFrame(float deltaTime) {
    // Frames that come before `Init` has done its setup do not reach `DoUpdate`.
    if (_isInit) DoUpdate(deltaTime);
}

void AbstractBuilding::Prepare() {
    TryInitPrice(SavedState()->BuildingPlaceState);
}

void AbstractBuilding::TryInitPrice(BuildingPlaceState& place) const {
    // Progress from the save is kept: with a cost of 50, a place that still owes 20 goes on owing
    // 20, while one with nothing recorded starts at 50.
    if (place.IsBuilt || place.LeftBuildCount > 0) return;

    if (place.IsPreBuilt) {
        place.IsBuilt = true;  // It was paid off, but the game ended before the last item landed.
    } else {
        place.LeftBuildCount = Asset().Cost.Count;
    }
}

void AbstractBuilding::TryCompleteBuilding(const BuildingAsset& bought) {
    // Every building hears of every purchase, so it picks out its own by the address of the asset,
    // not by an equal `Id`.
    if (&bought == &Asset()) CompleteBuilding();
}

void AbstractBuilding::TryAddPassiveIncome() const {
    // Does nothing for an unbuilt place, so `OnInit` can call it for all buildings alike.
    if (IsBuilt()) PassiveIncomeController::Instance().AddIncomePerSecond(Income());
}

}  // namespace game
