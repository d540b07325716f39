/*
 * Switches maps, as a rule behind the fade. LoadStartScene, Reload and LoadNextMap go through
 * StartLoadScene, which stores the target name and has LoadScene run at once or when the fade
 * reports the screen covered. LoadScene records the map for the next start, loads the quest's
 * arena, adds the map on top and moves MapProgressManager along.
 */
#include "game/framework/maps/MapSwitchManager.h"

#include <list>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/maps/MapAssetManager.h"
#include "game/framework/maps/MapProgressManager.h"
#include "game/framework/maps/UIFade.h"
#include "game/framework/save/GameState.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"

namespace game {

namespace {

struct SwitchState {
    std::string _mapSwitchName;
    MapSwitchState unsaved;  ///< Serves until start-up hands over the saved one.
    MapSwitchState* mapSwitchState = &unsaved;
    std::list<engine::Subscription> screenCovered;  ///< One for each switch started behind the fade.
};

engine::Global<SwitchState> switching;

}  // namespace

void MapSwitchManager::Init(MapSwitchState& mapSwitchState) {
    switching->mapSwitchState = &mapSwitchState;
}

const std::string& MapSwitchManager::MapSwitchName() {
    return switching->_mapSwitchName;
}

void MapSwitchManager::LoadStartScene() {
    // A null and an empty saved name are treated alike: both lead to the default map.
    if (const std::string saved = switching->mapSwitchState->CurrentScene.value_or(""); !saved.empty()) {
        if (engine::Resources::LoadScene(saved) != nullptr) return StartLoadScene(saved, true);
        engine::Log::Error("The saved map {} does not exist; starting on the default map", saved);
    }
    if (const MapAssetDB* maps = MapAssetManager::MapAssetDB()) StartLoadScene(maps->DefaultSceneName, true);
}

void MapSwitchManager::StartLoadScene(std::string sceneName, bool isUseFade) {
    // LoadScene reads this name only when it runs, so if B is requested while the fade for A is
    // still closing, B is what loads.
    switching->_mapSwitchName = std::move(sceneName);
    UIFade* fade = isUseFade ? UIFade::Instance() : nullptr;
    if (fade == nullptr) return LoadScene();

    std::list<engine::Subscription>& waiting = switching->screenCovered;
    // Handlers end their subscription but leave its node in the list, so spent nodes are swept out
    // here.
    waiting.remove_if([](const engine::Subscription& subscription) { return !subscription.IsActive(); });
    const auto own = waiting.emplace(waiting.end());
    *own = fade->OnFadeIn.Subscribe([own] {
        // Ended first, so that a later fade does not run this switch again.
        own->End();
        LoadScene();
    });
    fade->StartFadeIn();
}

void MapSwitchManager::Reload() {
    StartLoadScene(MapSwitchName(), true);
}

void MapSwitchManager::LoadNextMap() {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    if (maps == nullptr) return;
    if (const MapAsset* next = maps->GetNextMapAsset(MapSwitchName())) StartLoadScene(next->SceneName, true);
}

void MapSwitchManager::LoadScene() {
    const std::string& sceneName = MapSwitchName();
    if (sceneName.empty()) return;
    const QuestAsset* quest = QuestsController::GetNextAsset();
    if (quest == nullptr) return engine::Log::Error("There is no quest, and so no arena to load {} on", sceneName);

    // Written only after the quest check, so a switch that stops there leaves the remembered map
    // as it was.
    switching->mapSwitchState->CurrentScene = sceneName;
    // Set before the scenes load, so that code running during the load finds the new map in
    // CurrentMapAsset.
    MapProgressManager::Preload(sceneName);
    engine::World::Current().LoadScene(quest->ArenaSceneName);
    engine::World::Current().LoadScene(sceneName, engine::LoadMode::Additive);
    MapProgressManager::StartMap();
}

}  // namespace game
