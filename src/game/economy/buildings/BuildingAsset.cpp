/*
 * Loads a building's configuration and answers questions about it for the content check and for
 * hiding at run time. Describe ties the fields to their content names, and Check then reports a
 * bad id or a missing save type. WaitsFor walks the conditions that gate the place, calling itself
 * on the assets it meets, to find buildings that wait for each other.
 */
#include "game/economy/buildings/BuildingAsset.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/items/UniqueId.h"
#include "game/framework/conditions/BaseConditions.h"
#include "game/framework/conditions/CombinedConditions.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void BuildingAsset::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("DisplayName", DisplayName);
    fields.Optional("Sprite", Sprite);
    fields.Optional("SaveBuildingType", SaveBuildingType);
    fields.Optional("Cost", Cost);
    fields.Optional("ShowPlaceConditions", ShowPlaceConditions);
    fields.Optional("LockPlaceCondition", LockPlaceCondition);
    fields.Optional("HideAllConditions", HideAllConditions);
    fields.Optional("IncomePerSecondInstance", IncomePerSecondInstance);
}

void BuildingAsset::Check(engine::Mistakes& mistakes) const {
    CheckUniqueId(*this, mistakes);
    if (SaveBuildingType == game::SaveBuildingType::None) {
        mistakes.Add(Source(), "SaveBuildingType must be Always or Match");
    }
}

// Whether the place, through the buildings that its show and lock conditions wait for (all of an And's count too),
// waits for `building` to be built: then neither is ever built.
bool BuildingAsset::WaitsFor(const BuildingAsset& building, std::vector<const BuildingAsset*>& awaited) const {
    std::vector<std::shared_ptr<ConditionData>> gates = ShowPlaceConditions;
    // The lock condition may be null. Both casts below then give null, and the loop goes on to the
    // next gate.
    gates.push_back(LockPlaceCondition);
    while (!gates.empty()) {
        const std::shared_ptr<ConditionData> gate = gates.back();
        gates.pop_back();
        if (const auto* all = dynamic_cast<const AndConditionData*>(gate.get())) {
            gates.insert(gates.end(), all->Conditions().begin(), all->Conditions().end());
        }
        const auto* built = dynamic_cast<const BuildingWasBuiltConditionData*>(gate.get());
        const BuildingAsset* other = built != nullptr ? built->Asset() : nullptr;
        // Skipping assets already in `awaited` ends the search when conditions form a ring that
        // doesn't include `building`.
        if (other == nullptr || std::ranges::count(awaited, other) > 0) continue;
        awaited.push_back(other);
        // If A waits for B and B for A, A.WaitsFor(A) adds B, then B's own call adds A and returns
        // true.
        if (other == &building || other->WaitsFor(building, awaited)) return true;
    }
    return false;
}

bool BuildingAsset::IsHideAll() const {
    // Without hide conditions the answer is false, whatever IsAllCompleted gives for an empty
    // list.
    return !HideAllConditions.empty() && ConditionExtensions::IsAllCompleted(HideAllConditions);
}

}  // namespace game
