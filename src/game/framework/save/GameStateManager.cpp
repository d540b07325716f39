/*
 * Owns the live GameState, which is loaded on first access and then shared by reference, and picks
 * which of its two building stores a call works on.
 */
#include "game/framework/save/GameStateManager.h"

#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Names.h"
#include "game/framework/helpers/Errors.h"
#include "game/framework/save/SaveManager.h"

namespace game {

namespace {

engine::Global<std::optional<GameState>> liveState;

}  // namespace

GameState& GameStateManager::GameState() {
    // The optional is filled only once Load returns, so a call to GameState() from inside Load
    // would start another load.
    if (!liveState->has_value()) *liveState = SaveManager::Load();
    return liveState->value();
}

std::shared_ptr<BuildingState> GameStateManager::TryGetBuildingState(const std::string& id,
                                                                     SaveBuildingType saveBuildingType) {
    return GetBuildingsState(saveBuildingType).TryGet(id);
}

BuildingsState& GameStateManager::GetBuildingsState(SaveBuildingType saveBuildingType) {
    // The two stores are separate, so one id can have a state in each.
    if (saveBuildingType == SaveBuildingType::Always) return GameState().BuildingsState;
    if (saveBuildingType == SaveBuildingType::Match) return GameState().MatchState.TimedBuildingsState;
    ThrowOutOfRange("saveBuildingType", engine::NameOf(saveBuildingType));
}

}  // namespace game
