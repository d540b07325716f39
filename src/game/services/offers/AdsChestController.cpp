/*
 * Runs two independent video chests, one for gems and one for passive income, on the same `Offer`
 * logic. Init places each chest hidden at its dummy, and OnFrame then drives its two clocks, one
 * for the time on show and one for the pause after it. A TryShow call asks CanStart, reads the
 * amount from the tiers, resets the clocks and shows the chest. Nothing can be offered before
 * Init, since CanStart refuses while there is no chest.
 */
#include "game/services/offers/AdsChestController.h"

#include <string_view>
#include <utility>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/AdsChest.h"

namespace game {

void AdsChestRewardData::Describe(engine::Fields& fields) {
    fields.Required("Condition", Condition);
    fields.Required("Value", Value);
}

void AdsChestController::Describe(engine::Fields& fields) {
    fields.Optional("_lifeTimeGemChest", _gem.lifeTime);
    fields.Optional("_cooldawnGemChest", _gem.cooldown);
    fields.Optional("_gemChestRewardDatas", _gem.tiers);
    fields.Optional("_gemChestDummy", _gem.dummy);
    fields.Optional("_gemChestPrefab", _gem.prefab);
    fields.Optional("_gemChestIcon", _gem.icon);
    fields.Optional("_gemChestPlacement", _gem.placement);

    fields.Optional("_lifeTimePassiveIncomeChest", _passiveIncome.lifeTime);
    fields.Optional("_cooldawnPassiveIncomeChest", _passiveIncome.cooldown);
    fields.Optional("_passiveIncomeChestRewardDatas", _passiveIncome.tiers);
    fields.Optional("_passiveIncomeChestDummy", _passiveIncome.dummy);
    fields.Optional("_passiveIncomeChestPrefab", _passiveIncome.prefab);
    fields.Optional("_passiveIncomeChestIcon", _passiveIncome.icon);
    fields.Optional("_passiveIncomeChestPlacement", _passiveIncome.placement);
}

// An offer without its chest or the point to put it on logs an error each time it comes up.
void AdsChestController::Check(engine::Mistakes& mistakes) const {
    const std::pair<std::string_view, const Offer*> offers[] = {{"_gemChest", &_gem},
                                                                {"_passiveIncomeChest", &_passiveIncome}};
    // The names are prefixes: `_gemChest` gives "_gemChestPrefab is left out", which matches the
    // key in Describe.
    for (const auto& [name, offer] : offers) {
        if (!offer->prefab) mistakes.Add(Source(), "{}Prefab is left out", name);
        if (!offer->dummy) mistakes.Add(Source(), "{}Dummy is left out", name);
    }
}

void AdsChestController::Init() {
    _gem.Init();
    _passiveIncome.Init();
}

void AdsChestController::TryShowGemChest(const ItemInstance& reward) {
    // The count is only a gate. The amount on offer comes from the tiers, so counts of 1 and 50
    // bring up the same chest.
    if (!_gem.CanStart() || reward.Count <= 0) return;

    // This chest waits out a whole cooldown even when no tier is ready.
    _gem.RestartTimers();
    if (const int amount = _gem.CurrentAmount(); amount > 0) _gem.Show(reward.ItemAsset, amount);
}

void AdsChestController::TryShowPassiveIncomeChest(const ItemAsset& itemAsset) {
    if (!_passiveIncome.CanStart()) return;
    // The amount is read before the timers are touched, so a call with no tier ready costs no
    // cooldown and the next one can try again.
    const int amount = _passiveIncome.CurrentAmount();
    if (amount <= 0) return;
    _passiveIncome.RestartTimers();
    _passiveIncome.Show(&itemAsset, amount);
}

void AdsChestController::OnFrame(float deltaTime) {
    _gem.Update(deltaTime);
    _passiveIncome.Update(deltaTime);
}

void AdsChestController::Offer::Init() {
    // The cooldown counts as served from the start, so the first chest need not wait.
    timeAfterHide = cooldown;
    // Without a chest the offer stays dormant: Update returns early and CanStart is false.
    if (!prefab || !dummy) return engine::Log::Error("AdsChestController: Chest prefab or dummy is null");
    chest = prefab.Place({.position = dummy->Position(), .rotation = dummy->Rotation()});
    chest->Init(placement);
    chest->Hide(/*withAnimation=*/false);
}

void AdsChestController::Offer::Update(float deltaTime) {
    if (!chest) return;
    // The pause grows only while the chest is idle. With the defaults, a chest that nobody opens
    // is told to hide after 60 seconds, and the next may come 30 seconds after it stops being
    // busy.
    if (!chest->IsBusy()) {
        timeAfterHide += deltaTime;
        return;
    }
    timeToHide -= deltaTime;
    if (timeToHide <= 0) chest->Hide(/*withAnimation=*/true);
}

bool AdsChestController::Offer::CanStart() const {
    return AdsController::AreOffersAllowed() && chest && !chest->IsBusy() && timeAfterHide >= cooldown;
}

void AdsChestController::Offer::RestartTimers() {
    timeAfterHide = 0;
    timeToHide = lifeTime;
}

int AdsChestController::Offer::CurrentAmount() const {
    int amount = 0;
    // The order of the tiers matters, as the first unready one ends the search. Values 5, 10 and
    // 20 with only the second unready give 5, not 20.
    for (const AdsChestRewardData& tier : tiers) {
        if (!ConditionExtensions::IsSafeReady(tier.Condition)) break;
        amount = tier.Value;
    }
    return amount;
}

void AdsChestController::Offer::Show(const ItemAsset* itemAsset, int amount) const {
    chest->SetContent(ItemInstance(itemAsset, amount), icon);
    chest->Show(/*withAnimation=*/true);
}

}  // namespace game
