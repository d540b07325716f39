#include "game/framework/maps/MapProgressManager.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/maps/MapAssetManager.h"

namespace game {

namespace {

struct State {
    MapProgressType type = MapProgressType::None;
    const MapAsset* mapAsset = nullptr;
    MapProgressState progress;
};

engine::Global<State> state;

}  // namespace

const MapAsset* MapProgressManager::CurrentMapAsset() {
    return state->mapAsset;
}

MapProgressType MapProgressManager::CurrentMapProgressType() {
    return state->type;
}

void MapProgressManager::TryFinishMap() {
    if (state->progress.IsMapFinished) return;
    const MapAsset* map = state->mapAsset;
    if (map == nullptr) return engine::Log::Error("The current scene is no map, so it cannot be finished");

    const auto holds = [](const auto& condition) { return condition && condition->IsReady(); };
    if (std::ranges::any_of(map->LoseConditions, holds)) return Finish(MapProgressType::Lose);
    if (ConditionExtensions::IsAllCompleted(map->WinConditions)) Finish(MapProgressType::Win);
}

void MapProgressManager::Preload(std::string_view sceneName) {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    state->mapAsset = maps != nullptr ? maps->GetMapAsset(sceneName) : nullptr;
    state->progress = {};
    ChangeType(MapProgressType::None);
}

void MapProgressManager::StartMap() {
    ChangeType(MapProgressType::StartMenu);
    state->progress.IsMapStarted = true;
    ChangeType(MapProgressType::Play);
    OnMapStarted.Raise();
}

void MapProgressManager::Finish(MapProgressType outcome) {
    ChangeType(outcome);
    state->progress.IsMapFinished = true;
}

void MapProgressManager::ChangeType(MapProgressType type) {
    if (type == state->type) return;
    state->type = type;
    OnMapProgressTypeChanged.Raise(type);
}

}  // namespace game
