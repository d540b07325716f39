/*
 * Builds the list of errands for the base from one survey of the map, as it stands when the
 * constructor runs. Videos come first and keep everything else off the list; without them,
 * building places, sales, harvest and visits are gathered together. Candidates pass through Add,
 * which drops those that the diary has put off and those on the arena. The caller then asks for
 * the nearest, or whether something on the list is worth a walk home. What is remembered between
 * two lists is in the diary, under the chore's name.
 */
#include "playtest/Chores.h"

#include <algorithm>

#include "game/combat/health/Health.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/kinds/BuffSellingBuilding.h"
#include "game/economy/kinds/GearSellingBuilding.h"
#include "game/economy/kinds/GunBuilding.h"
#include "game/economy/kinds/HealingBuilding.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningObject.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/economy/spawning/SpawnCloneByTriggerBuilding.h"
#include "game/framework/core/AssetsManager.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/modes/StartModeTrigger.h"
#include "playtest/Diary.h"
#include "playtest/Hero.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

using engine::Ref;

constexpr float NodeReach = 1.7f;
// Share of the full health below which a visit to a heal zone is added: with 100 points at most, a
// hero at 55 goes and one at 70 does not.
constexpr float LowHealth = 0.6f;
// Sale chores carry no isDone, so this stay in seconds is the one limit they bring with them.
constexpr double SaleStay = 2.5;
// OpenSales labels the vat with it and AddSaleVideos finds the vat by it, so both have to use the
// same text.
constexpr const char* BigClonePlacement = "big_clone";

Goal At(const engine::Component& component) {
    return {component.GetTransform().Position()};
}

// The type of the shop decides: a shop that is neither for drones nor for robots falls through to
// "buyBuff".
std::string PlacementOf(const game::BuffSellingBuilding& shop) {
    if (dynamic_cast<const game::DroneBuilding*>(&shop) != nullptr) return "drone";
    return dynamic_cast<const game::RobotBuilding*>(&shop) != nullptr ? "robot" : "buyBuff";
}

/// It is a potion that could be drunk now, but not paid for.
bool IsPotionOutOfReach(const game::BuffAsset* buff) {
    // The cast comes first, so a null pointer or another kind of buff ends the test before buff is
    // dereferenced.
    return dynamic_cast<const game::PlayerBuffAsset*>(buff) != nullptr &&
           game::BuffController::Instance().CanAddBuff(*buff) && !game::InventoryManager::HasEnough(buff->Cost);
}

// Compares with what is still to be paid, not with the full price: a place that costs 100 and has
// had 70 needs a hero with 30.
bool CanAfford(const game::BuildingPlace& place) {
    return game::InventoryManager::HasEnough({place.Asset().Cost.ItemAsset, place.LeftToBuildValue()});
}

}  // namespace

Chores::Chores(const Survey& survey, const Diary& diary, bool watchesVideos)
    : _survey(survey), _diary(diary), _watchesVideos(watchesVideos) {
    // Has to run before the others, because its last step takes an empty list to mean that no
    // video chore was added.
    AddSaleVideos();
    // Anything else might bring in gems, and so withdraw those offers.
    if (!_chores.empty()) return;

    AddPlaces();
    AddSales();
    AddHarvest();
    AddVisits();
}

// The distance is a straight line to where the hero is now, so the answer can change from call to
// call. The empty list is handled first, since std::ranges::min must not be given an empty range.
std::optional<Chore> Chores::Nearest() const {
    if (_chores.empty()) return std::nullopt;
    return std::ranges::min(
        _chores, {}, [](const Chore& chore) { return glm::distance(chore.goal.position, Hero().WorldPosition()); });
}

// The flag is set just for building places that can be paid in full, and those are left out while
// a video chore is on the list.
bool Chores::IsAnyWorthComingHome() const {
    return std::ranges::any_of(_chores, &Chore::isWorthComingHome);
}

// The name is the key in the diary, so chores that share one, such as "heal" for several zones,
// are put off together.
void Chores::Add(Chore chore) {
    if (_diary.IsDue(chore.name) && !IsOnArena(chore.goal.position)) _chores.push_back(std::move(chore));
}

// Once the diary has met a placement this stays false, and AddSales may then pay at that seller.
// With videos off it is false from the start.
bool Chores::WantsVideo(const std::string& placement) const {
    return _watchesVideos && !_diary.HasMet(placement);
}

/// Saves up for the cheapest place in each currency, as paying a little here and there buys nothing.
void Chores::AddPlaces() {
    std::vector<const game::BuildingPlace*> places = _survey.All<game::BuildingPlace>();
    std::erase_if(places, [](const auto* place) { return !place->IsUnlocked() || place->LeftToBuildValue() <= 0; });
    std::ranges::stable_sort(places, {}, &game::BuildingPlace::LeftToBuildValue);

    std::vector<const game::ItemAsset*> currencies;
    for (const game::BuildingPlace* place : places) {
        const game::BuildingAsset& asset = place->Asset();
        // After the sort, the first place seen in a currency is its cheapest. One that is put off
        // is skipped before it claims the currency: with places at 30 and 50 coins and the first
        // put off, the one at 50 gets its chance.
        if (std::ranges::count(currencies, asset.Cost.ItemAsset) > 0 || !_diary.IsDue(asset.Id)) continue;
        currencies.push_back(asset.Cost.ItemAsset);

        // Asked later, when the place may be gone, so the Ref is tested before it is used. It
        // captures nothing of this Chores object, because the chore is copied out and can outlive
        // it.
        const auto isPaid = [place = Ref<const game::BuildingPlace>(place)] {
            return !place || !place->Owner().IsActive();
        };
        if (CanAfford(*place)) {
            Add({asset.Id, At(*place), 12, 10, isPaid, true});
        } else if (WantsVideo("building_place")) {
            // The offer comes only for the last part of a price, which the clones' kills bring near meanwhile.
            Add({"run short at a place", At(*place), 25, 60, isPaid});
        }
    }
}

std::vector<Chores::Sale> Chores::OpenSales() const {
    std::vector<Sale> sales;
    // A Sale points into its building, so the list is for use at once, not for keeping. The name
    // is made from the asset's id, so two buildings of one asset rest together.
    const auto add = [&](const auto& building, const std::string& placement) {
        if (building.IsBuilt()) sales.push_back({"buy at " + building.Asset().Id, placement, &building.Sale()});
    };
    for (const auto* shop : _survey.All<game::BuffSellingBuilding>()) {
        if (shop->GetIsUnlocked()) add(*shop, PlacementOf(*shop));
    }
    for (const auto* gun : _survey.All<game::GunBuilding>()) {
        if (gun->CanShot()) add(*gun, "cannon");
    }
    for (const auto* vat : _survey.All<game::SpawnCloneByTriggerBuilding>()) add(*vat, BigClonePlacement);
    return sales;
}

void Chores::AddSales() {
    for (const Sale& sale : OpenSales()) {
        // While a video is still wanted here, the hero does not pay, even with enough in hand.
        if (sale.logic->HasEnough() && !WantsVideo(sale.placement))
            Add({sale.name, At(sale.logic->Zone()), SaleStay, 150});
    }
}

/// A seller offers its video only to a hero who cannot pay, so the gems first go to the one that never runs out.
void Chores::AddSaleVideos() {
    const std::vector<Sale> sales = OpenSales();
    const auto bigVat = std::ranges::find(sales, BigClonePlacement, &Sale::placement);
    bool isTooRich = false;
    for (const Sale& sale : sales) {
        if (!WantsVideo(sale.placement)) continue;
        // Remembers that a wanted video is held back because the hero can pay for the goods.
        isTooRich = isTooRich || sale.logic->HasEnough();
        if (!sale.logic->HasEnough()) Add({sale.name + " for a video", At(sale.logic->Zone()), SaleStay, 30});
    }
    for (const auto* trigger : _survey.All<game::StartModeTrigger>()) {
        if (trigger->StartGameMode() != game::GameMode::Bar || !WantsVideo("buyPlayerBuff")) continue;
        const bool isShort = std::ranges::any_of(game::AssetsManager::BuffAssets(), IsPotionOutOfReach);
        isTooRich = isTooRich || !isShort;
        if (isShort) Add({"ask for a free potion", At(trigger->Checker()), 0.2, 30});
    }
    // Spending is the last resort. If the drone's video is held back by riches but the robot's can
    // be had, the robot's chore is on the list and nothing is spent. Once that chore is put off,
    // the list stays empty and the gems may go to the vat.
    if (!isTooRich || !_chores.empty() || bigVat == sales.end() || !bigVat->logic->HasEnough()) return;

    const auto isSpent = [vat = Ref<const game::SpawnCloneByTriggerBuilding>(
                              _survey.First<game::SpawnCloneByTriggerBuilding>())] { return !vat->Sale().HasEnough(); };
    Add({"spend the gems", At(bigVat->logic->Zone()), 40, 90, isSpent});
}

void Chores::AddHarvest() {
    for (const auto* income : _survey.All<game::PassiveIncomeController>()) {
        for (const game::PassiveIncomeData& pile : income->Piles()) {
            // A pile with no objects to hide counts as shown; otherwise the first object speaks
            // for the whole pile.
            const bool isShown = pile.HideObjects.empty() || pile.HideObjects.front()->IsActive();
            if (isShown) Add({pile.PlayerChecker->Owner().Path(), At(*pile.PlayerChecker), 0.2, 45});
        }
    }
    for (const auto* node : _survey.All<game::MiningObject>()) {
        const auto isMined = [node = Ref<const game::MiningObject>(node)] {
            return !node || !node->Owner().IsActive();
        };
        Add({node->Owner().Path(), {node->GetPosition(), false, NodeReach}, 20, 60, isMined});
    }
    for (const auto* item : _survey.All<game::AbstractPickUpItem>()) {
        Add({item->Owner().Path(), At(*item), 1.5, 20,
             [item = Ref<const game::AbstractPickUpItem>(item)] { return !item; }});
    }
}

void Chores::AddVisits() {
    const game::Health& health = Hero().Data()->Health();
    for (const auto* zone : _survey.All<game::HealZoneBuilding>()) {
        if (!zone->IsBuilt() || health.CurrentHp() >= LowHealth * health.MaxHp()) continue;
        // Healing starts below LowHealth but ends at full health, so the hero does not leave the
        // zone just above the threshold and come straight back.
        const auto isHealed = [] { return Hero().Data()->Health().IsFullHp(); };
        Add({"heal", At(Wired<game::PlayerChecker>(*zone, "_playerChecker")), 10, 10, isHealed});
    }

    for (const auto* trigger : _survey.All<game::StartModeTrigger>()) {
        const bool isBar = trigger->StartGameMode() == game::GameMode::Bar;
        if (isBar && game::BuffController::Instance().HasRobotBuff()) continue;
        // Each trigger rests under its own path: four minutes for the bar, twenty for the other
        // modes.
        Add({trigger->Owner().Path(), At(trigger->Checker()), 0.2, isBar ? 240.0 : 1200.0});
    }
}

}  // namespace playtest
