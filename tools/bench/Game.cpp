/*
 * Steps a real game session by hand, at a fixed 60 frames a second and from a fixed start time,
 * for the benchmarks to measure. The constructor and ReloadMap both end in AwaitMap, which runs
 * frames until the world reports a loaded scene. Progress is changed directly in the game's state,
 * followed by a reload of the map.
 */
#include "bench/Game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "app/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/quests/QuestAsset.h"

namespace bench {
namespace {

/// 2030-03-17 17:46:40 UTC.
constexpr double StartTime = 1'900'000'000;
// Ten seconds of game time at 60 frames a second.
constexpr int MostFramesToAMap = 600;

}  // namespace

Game::Game(std::map<std::string, std::string> content)
    : _session({app::ContentDirectory(), std::move(content), 1, StartTime}, _store.Path() + "/preferences.json") {
    _session.Start();
    // Written before AwaitMap runs the first frame, so consent and the finished tutorial already
    // stand when the game begins to step.
    game::GameState& state = game::Facade::State();
    state.GeneralState.IsGDPRAccepted = true;
    state.GeneralState.IsInterstitialAdsDisabled = true;
    state.TutorialState.CompletedTutorialSequenceNames = {"FirstSteps"};
    AwaitMap();
}

void Game::RunFor(float seconds) {
    // Part of a frame counts as a whole one: 0.02 seconds run two frames.
    for (float time = 0; time < seconds; time += FrameTime) RunFrame();
}

void Game::SkipToLastQuest() {
    game::GameState& state = game::Facade::State();
    for (auto& [id, building] : state.BuildingsState.BuildingPlaceStates) building->BuildingPlaceState.IsBuilt = true;

    const auto& quests = game::Facade::GeneralQuestsAsset().QuestAssets;
    // Stops short of the last quest and counts the mini quests of those before it: quests with 2,
    // 3 and 1 of them move the index by 5.
    for (const game::QuestAsset* quest : quests) {
        if (quest == quests.back()) break;
        state.QuestsState.CompletedQuests.push_back(quest->Id);
        state.QuestsState.MiniQuestIndex += static_cast<int>(quest->MiniQuestDatas.size());
    }
    state.QuestsState.CurrentQuest = nullptr;
    ReloadMap();
}

double Game::ReloadMap() {
    game::MapSwitchManager::Reload();
    return AwaitMap();
}

void Game::MoveHero(engine::Vec3 position) {
    game::GameController::Instance().Player().Data()->PositionHolder().SetPosition(position);
}

void Game::Write(engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error && _firstError.empty()) _firstError = message;
}

double Game::AwaitMap() {
    bool isLoaded = false;
    const auto watch = engine::World::Current().OnSceneLoaded.Subscribe([&](auto&) { isLoaded = true; });

    std::chrono::duration<double> longest{0};
    for (int frame = 0; !isLoaded; ++frame) {
        if (frame == MostFramesToAMap) throw std::runtime_error("no map was loaded: " + _firstError);
        const auto start = std::chrono::steady_clock::now();
        RunFrame();
        // Done within the timed span, so that the navigation work counts towards the frame that
        // caused it.
        engine::Navigation::Current().Prepare();
        longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
    }
    return longest.count();
}

}  // namespace bench
