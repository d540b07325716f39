/*
 * Implements three conditions: a building is built, a capsule is unlocked, the base has reached a
 * level. IsReady looks up the current state at each call and stores nothing in the condition, and
 * GetTextCondition words the same demand for display.
 */
#include "game/framework/conditions/BaseConditions.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/buildings/BuildingAsset.h"
#include "game/economy/kinds/CapsuleBuildingAsset.h"
#include "game/framework/conditions/BaseLevelAsset.h"
#include "game/framework/conditions/BaseLevelController.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/save/GameStateManager.h"
#include "game/framework/settings/GeneralSettings.h"

namespace game {

void BuildingWasBuiltConditionData::Describe(engine::Fields& fields) {
    fields.Required("_asset", _asset);
}

bool BuildingWasBuiltConditionData::IsReady() const {
    // A building without a saved state counts as not built, and asking does not create one.
    const auto state = GameStateManager::TryGetBuildingState(_asset->Id, _asset->SaveBuildingType);
    return state && state->BuildingPlaceState.IsBuilt;
}

std::string BuildingWasBuiltConditionData::GetTextCondition() const {
    return "Build " + _asset->DisplayName;
}

void UnlockCapsuleConditionData::Describe(engine::Fields& fields) {
    fields.Required("_asset", _asset);
}

bool UnlockCapsuleConditionData::IsReady() const {
    // Unlike the lookup above, this one may create the state, so asking can add an entry for the
    // capsule; the result is used without a null test.
    return GameStateManager::TryGetOrCreateNewBuildingState<CapsuleBuildingState>(_asset->Id, _asset->SaveBuildingType)
        ->IsUnlocked;
}

std::string UnlockCapsuleConditionData::GetTextCondition() const {
    return "Unlock " + _asset->DisplayName;
}

void BaseLevelConditionData::Describe(engine::Fields& fields) {
    fields.Optional("Level", Level);
}

// A level above the table's highest never comes.
void BaseLevelConditionData::Check(engine::Mistakes& mistakes) const {
    const GeneralSettings* settings = AssetsManager::GeneralSettings();
    // Without settings or a level table there is no highest level to compare with, so nothing is
    // reported.
    if (settings == nullptr || settings->BaseLevelAsset == nullptr) return;
    const int highest = settings->BaseLevelAsset->HighestLevel();
    // With a highest level of 10, a Level of 10 passes and 11 is reported.
    if (Level > highest) mistakes.Add(Source(), "the base never reaches level {}: its highest is {}", Level, highest);
}

bool BaseLevelConditionData::IsReady() const {
    // Reaching the level is enough and passing it keeps the condition met: Level 3 is ready at 3,
    // 4 and above.
    return BaseLevelController::Instance().GetLevel() >= Level;
}

std::string BaseLevelConditionData::GetTextCondition() const {
    return fmt::format("Unlock at level {}", Level);
}

}  // namespace game
