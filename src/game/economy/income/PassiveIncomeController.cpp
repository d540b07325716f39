/*
 * Keeps one income pile per item kind and passes calls on to the pile of the right kind. Init
 * builds the piles from the configured data, buildings add their rates through AddIncomePerSecond,
 * and OnFrame drives the timers of the piles. A collection in any pile is raised again as the
 * controller's own event, so listeners need not know the single piles.
 */
#include "game/economy/income/PassiveIncomeController.h"

#include <set>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/economy/income/PassiveIncomeLogic.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/helpers/TransformExtensions.h"

namespace game {

void PassiveIncomeController::Describe(engine::Fields& fields) {
    fields.Optional("_passiveIncomeDatas", _passiveIncomeDatas);
}

void PassiveIncomeController::Check(engine::Mistakes& mistakes) const {
    std::set<const ItemAsset*> kinds;
    for (const PassiveIncomeData& data : _passiveIncomeDatas) {
        // The insert fails for a kind that is already in the set, which marks a duplicate. The
        // filled set then tells the loop below which kinds have a pile, so this loop must run
        // first.
        if (data.ItemAsset == nullptr || kinds.insert(data.ItemAsset).second) continue;
        mistakes.Add(Source(), "there is more than one income pile for '{}'", data.ItemAsset->Id);
    }
    for (const AbstractBuilding* building : TransformExtensions::Top(Owner()).FindAllInChildren<AbstractBuilding>()) {
        const ItemInstance income = building->Income();
        // Buildings without a valid income need no pile and are passed over.
        if (!RewardExtensions::Validate(income, false) || kinds.contains(income.ItemAsset)) continue;
        mistakes.Add(Source(), "{} yields '{}', which has no pile", building->Owner().Name(), income.ItemAsset->Id);
    }
}

void PassiveIncomeController::Init() {
    // A second run would replace the piles with new ones whose rates start at 0, losing what
    // buildings have added.
    if (_isInit) return;
    _isInit = true;

    for (const PassiveIncomeData& data : _passiveIncomeDatas) {
        const auto logic = std::make_shared<PassiveIncomeLogic>(data);
        Listen(logic->OnIncomeCollected, [this](const ItemAsset& itemAsset) { OnIncomeCollected.Raise(itemAsset); });
        _passiveIncomeLogics[data.ItemAsset] = logic;
    }
}

void PassiveIncomeController::AddIncomePerSecond(const ItemInstance& income) {
    // A building may report its income before the controller was set up; the piles must exist by
    // the lookup below.
    Init();
    if (!RewardExtensions::Validate(income, false)) return;
    if (PassiveIncomeLogic* logic = RequireLogic(income.ItemAsset)) logic->AddIncomePerSecond(income.Count);
}

double PassiveIncomeController::GetCurrentIncomePerSecond(const ItemAsset* itemAsset) const {
    // A kind without a pile yields 0 here and logs nothing, unlike the calls that go through
    // RequireLogic.
    const auto* logic = _passiveIncomeLogics.Find(itemAsset);
    return logic != nullptr ? (*logic)->CurrentIncomePerSecond() : 0;
}

void PassiveIncomeController::ForceShowIncomeTrigger(const ItemAsset* itemAsset) {
    if (PassiveIncomeLogic* logic = RequireLogic(itemAsset)) logic->ForceShowIncomeTrigger();
}

void PassiveIncomeController::OnFrame(float deltaTime) {
    for (const auto& [itemAsset, logic] : _passiveIncomeLogics) logic->DoUpdate(deltaTime);
}

PassiveIncomeLogic* PassiveIncomeController::RequireLogic(const ItemAsset* itemAsset) {
    if (const auto* logic = _passiveIncomeLogics.Find(itemAsset)) return logic->get();
    engine::Log::Error("Not found passiveIncomeLogic with itemAsset = {}", itemAsset != nullptr ? itemAsset->Id : "");
    return nullptr;
}

}  // namespace game
