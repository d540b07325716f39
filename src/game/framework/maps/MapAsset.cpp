/*
 * Reads the authored maps, checks that their scenes can carry a game, and works out which map
 * follows another. The checks load each named scene and gather mistakes instead of stopping at the
 * first, so one pass can report several missing parts. At play time maps are looked up by scene
 * name, and a position in the list stands for the place in the playing order. Lookups pass over
 * empty entries, which the check reports separately.
 */
#include "game/framework/maps/MapAsset.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Object.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/match/buffs/PlayerBuffUI.h"
#include "game/match/roster/MatchInfoUI.h"
#include "game/match/tutorial/TutorialSteps.h"
#include "game/match/tutorial/UITutorialControler.h"
#include "game/ui/floating/DamageViewUI.h"
#include "game/ui/hud/BaseInfoController.h"
#include "game/ui/quests/FinishMatchUI.h"
#include "game/ui/shop/ShopUI.h"
#include "game/ui/windows/BarPanel.h"
#include "game/ui/windows/ScoreboardUI.h"

namespace game {

namespace {

void CheckScene(const engine::Asset& asset, const std::string& sceneName, engine::Mistakes& mistakes) {
    // The scene is loaded just to learn whether it exists; the result is not kept.
    if (engine::Resources::LoadScene(sceneName) == nullptr) {
        mistakes.Add(asset.Source(), "there is no scene '{}'", sceneName);
    }
}

template <class T>
void Require(const engine::Asset& asset, const engine::Object& scene, const std::string& sceneName,
             engine::Mistakes& mistakes) {
    // A missing part adds a mistake and nothing more, so the requirements after it are still
    // checked.
    if (scene.FindInChildren<T>() != nullptr) return;
    mistakes.Add(asset.Source(), "the map scene '{}' has no {}", sceneName, engine::ClassNameOf<T>());
}

/// What play asks for in every game scene, and fails without: the windows and views that the controllers set up or
/// reach, and the windows without which a mode's pad would leave the player in that mode.
void CheckTheGameReaches(const engine::Asset& asset, const engine::Object& scene, const std::string& sceneName,
                         engine::Mistakes& mistakes) {
    Require<ShopUI>(asset, scene, sceneName, mistakes);
    Require<MatchInfoUI>(asset, scene, sceneName, mistakes);
    Require<FinishMatchUI>(asset, scene, sceneName, mistakes);
    Require<PlayerBuffUI>(asset, scene, sceneName, mistakes);
    Require<BaseInfoController>(asset, scene, sceneName, mistakes);
    Require<DamageViewUI>(asset, scene, sceneName, mistakes);
    Require<ScoreboardUI>(asset, scene, sceneName, mistakes);
    Require<BarPanel>(asset, scene, sceneName, mistakes);
    // The tutorial controller is demanded only of scenes that hold a step which shows the tutorial
    // UI; others pass without it.
    if (!scene.FindAllInChildren<ShowUITutorialStep>().empty()) {
        Require<UITutorialControler>(asset, scene, sceneName, mistakes);
    }
}

/// A map is a game scene: the arena loads beneath it, and its game controller sets both up.
void CheckMapScene(const engine::Asset& asset, const std::string& sceneName, engine::Mistakes& mistakes) {
    const engine::Object* scene = engine::Resources::LoadScene(sceneName);
    // CheckScene repeats the load and words the mistake, so a missing map scene is reported the
    // same way as a missing loading scene.
    if (scene == nullptr) return CheckScene(asset, sceneName, mistakes);
    // Without a GameController this is the one mistake reported, and the windows and views are not
    // looked for.
    if (scene->FindInChildren<GameController>() == nullptr) {
        return mistakes.Add(asset.Source(), "the map scene '{}' has no GameController", sceneName);
    }
    CheckTheGameReaches(asset, *scene, sceneName, mistakes);
}

auto FindMap(const std::vector<const MapAsset*>& maps, std::string_view sceneName) {
    // An iterator is returned, not the map, so that the caller can step to the following entry.
    // The null test has to come before the name is read. If a scene is listed twice, the first
    // entry is found.
    return std::ranges::find_if(maps,
                                [&](const MapAsset* map) { return map != nullptr && map->SceneName == sceneName; });
}

/// An empty entry, which the content check reports, is passed over.
const MapAsset* FirstMap(const std::vector<const MapAsset*>& maps) {
    const auto first = std::ranges::find_if(maps, [](const MapAsset* map) { return map != nullptr; });
    return first != maps.end() ? *first : nullptr;
}

}  // namespace

void MapAsset::Describe(engine::Fields& fields) {
    fields.Required("SceneName", SceneName);
    fields.Optional("WinConditions", WinConditions);
    fields.Optional("LoseConditions", LoseConditions);
}

void MapAsset::Check(engine::Mistakes& mistakes) const {
    CheckMapScene(*this, SceneName, mistakes);
}

void MapAssetDB::Describe(engine::Fields& fields) {
    fields.Required("LoadingSceneName", LoadingSceneName);
    fields.Required("DefaultSceneName", DefaultSceneName);
    // May be left out, but then nothing follows the last map.
    fields.Optional("StartAssetForNewCycle", StartAssetForNewCycle);
    fields.Optional("MapAssets", MapAssets);
}

void MapAssetDB::Check(engine::Mistakes& mistakes) const {
    // The loading scene merely has to exist, while the default scene has to meet all the demands
    // on a map.
    CheckScene(*this, LoadingSceneName, mistakes);
    CheckMapScene(*this, DefaultSceneName, mistakes);
    // Several empty entries still give a single mistake.
    if (std::ranges::find(MapAssets, nullptr) != MapAssets.end()) {
        mistakes.Add(Source(), "MapAssets has an empty entry");
    }
}

const MapAsset* MapAssetDB::GetMapAsset(std::string_view sceneName) const {
    const auto found = FindMap(MapAssets, sceneName);
    return found != MapAssets.end() ? *found : nullptr;
}

const MapAsset* MapAssetDB::GetNextMapAsset(std::string_view currentSceneName) const {
    const MapAsset* next = nullptr;
    // With maps A, B and C in the list, A leads to B, C leads to StartAssetForNewCycle, and a
    // scene outside the list leads to A. The start of a new cycle need not be the first entry, so
    // later rounds can leave out opening maps.
    if (const auto current = FindMap(MapAssets, currentSceneName); current != MapAssets.end()) {
        next = std::next(current) == MapAssets.end() ? StartAssetForNewCycle : *std::next(current);
    } else {
        next = FirstMap(MapAssets);
    }
    // Reached with null when, for example, the last map has no new cycle to lead to or the list
    // holds no maps. The caller has to handle the null, as the error line doesn't stop play.
    if (next == nullptr) engine::Log::Error("The list of maps has none to follow {}", currentSceneName);
    return next;
}

}  // namespace game
