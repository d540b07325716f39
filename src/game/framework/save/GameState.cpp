/*
 * Implements the lookups and defaults of the saved state. Completion lists are searched element by
 * element, and new building states go through Store, which files them under their id and carries
 * over the payment progress of a state they replace.
 */
#include "game/framework/save/GameState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/SaveUpdater.h"

namespace game {

namespace {

bool Contains(const SavedStrings& names, std::string_view name) {
    // A null element equals no name, not even an empty one.
    return std::ranges::any_of(names, [&](const SavedString& element) { return element == name; });
}

}  // namespace

// Making a new GameState runs this, so the settings must be available by then.
GeneralState::GeneralState()
    : CurrentSaveVersion(SaveUpdater::CurrentSaveVersion), PlayerName(Facade::Settings().DefaultPlayerName) {}

bool TutorialState::IsCompleted(std::string_view sequenceName) const {
    return Contains(CompletedTutorialSequenceNames, sequenceName);
}

bool QuestsState::IsCompleted(std::string_view questId) const {
    return Contains(CompletedQuests, questId);
}

bool MiningObjectsState::IsCompleted(std::string_view guid) const {
    return Contains(CompletedMiningObjects, guid);
}

void MiningObjectsState::Complete(std::string_view guid) {
    if (!IsCompleted(guid)) CompletedMiningObjects.emplace_back(guid);
}

// Covers interstitial and rewarded ads only, while GetTotalAdsRevenue also includes banners.
int StatisticState::GetTotalAdsCount() const {
    return ConvertUtil::SaturatingAdd(InterstitialAdsCounter, RewardedAdsCounter);
}

double StatisticState::GetTotalAdsRevenue() const {
    return AdsRewardedRevenue + AdsInterstitialRevenue + AdsBannerRevenue;
}

std::shared_ptr<BuildingState> BuildingsState::TryGet(const std::string& id) const {
    const auto* stored = BuildingPlaceStates.Find(id);
    return stored != nullptr ? *stored : nullptr;
}

void BuildingsState::Store(const std::string& id, std::shared_ptr<BuildingState> state, std::string_view kind) {
    // TryGetOrCreateNew comes here only when its cast gave null, so a state found now is of
    // another kind. If its LeftBuildCount was 40, the new state starts at 40 too, while the fields
    // of its own kind keep their defaults.
    if (const auto other = TryGet(id)) {
        engine::Log::Error("The saved state of building {} is not a {} and is replaced", id, kind);
        state->BuildingPlaceState = other->BuildingPlaceState;
    }
    state->Id = id;
    BuildingPlaceStates[id] = std::move(state);
}

}  // namespace game
