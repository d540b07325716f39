/*
 * Tracks the current map and its progress in one shared state. A map switch calls Preload before
 * loading, which resets the type to None, and StartMap afterwards, which passes through StartMenu
 * to Play. TryFinishMap then ends in Lose or Win, and type changes are announced through
 * ChangeType alone.
 */
#include "game/framework/maps/MapProgressManager.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/maps/MapAssetManager.h"

namespace game {

namespace {

struct State {
    MapProgressType _mapProgressType = MapProgressType::None;
    const MapAsset* _mapAsset = nullptr;
    MapProgressState _mapProgressState;
};

engine::Global<State> state;

}  // namespace

const MapAsset* MapProgressManager::CurrentMapAsset() {
    return state->_mapAsset;
}

MapProgressType MapProgressManager::CurrentMapProgressType() {
    return state->_mapProgressType;
}

void MapProgressManager::TryFinishMap() {
    // Once an outcome is set, later calls do nothing until Preload clears the flags.
    if (state->_mapProgressState.IsMapFinished) return;
    const MapAsset* map = state->_mapAsset;
    if (map == nullptr) return engine::Log::Error("The current scene is no map, so it cannot be finished");

    const auto holds = [](const auto& condition) { return condition && condition->IsReady(); };
    // Lose is tested first: if a lose condition and all win conditions hold in the same call, the
    // map is lost.
    if (std::ranges::any_of(map->LoseConditions, holds)) return Finish(MapProgressType::Lose);
    if (ConditionExtensions::IsAllCompleted(map->WinConditions)) Finish(MapProgressType::Win);
}

void MapProgressManager::Preload(std::string_view sceneName) {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    state->_mapAsset = maps != nullptr ? maps->GetMapAsset(sceneName) : nullptr;
    state->_mapProgressState = {};
    ChangeType(MapProgressType::None);
}

void MapProgressManager::StartMap() {
    ChangeType(MapProgressType::StartMenu);
    state->_mapProgressState.IsMapStarted = true;
    ChangeType(MapProgressType::Play);
    OnMapStarted.Raise();
}

void MapProgressManager::Finish(MapProgressType outcome) {
    ChangeType(outcome);
    state->_mapProgressState.IsMapFinished = true;
}

void MapProgressManager::ChangeType(MapProgressType type) {
    if (type == state->_mapProgressType) return;
    // Stored before the event is raised, so a handler that reads CurrentMapProgressType sees the
    // new type.
    state->_mapProgressType = type;
    OnMapProgressTypeChanged.Raise(type);
}

}  // namespace game
