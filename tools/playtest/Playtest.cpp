/*
 * Plays the game from start to verdict without a person at the controls. Run starts a session,
 * plays frames until the time is up or the quests are done, then prints one JSON line and returns
 * whether the run passed. Each frame advances the session first and the diary's clock second; on
 * one frame in five a fresh Survey goes to the witness and then to whoever has the turn, bot or
 * monkey. A restart replaces session, window and bot, while diary, witness and monkey live on, so
 * the result covers all sessions together.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/Content.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/combat/units/CloneController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/SaveText.h"
#include "game/match/modes/TeleportDestinationType.h"
#include "game/match/quests/QuestAsset.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

constexpr float FrameTime = 1.0f / 60;
// At the regular frame time this makes 60 / 5 = 12 thoughts a second, the first of them on the
// very first frame.
constexpr int FramesPerThought = 5;
constexpr double BetweenPictures = 60;

/// 2030-03-17 17:46:40 UTC. A store that was played on before starts from its own time instead.
constexpr double FirstStartTime = 1'900'000'000;

std::size_t QuestCount() {
    return game::Facade::GeneralQuestsAsset().QuestAssets.size();
}

// Counts over the authored quests and not over the saved ones, so the result cannot exceed
// QuestCount and comparing the two for equality is enough.
std::size_t CompletedQuestCount() {
    return std::ranges::count_if(game::Facade::GeneralQuestsAsset().QuestAssets, [](const game::QuestAsset* quest) {
        return game::Facade::State().QuestsState.IsCompleted(quest->Id);
    });
}

std::string Standing() {
    // IsAwake is asked before Instance, so the line can be told while no controller is there; the
    // arena then counts as holding 0 units.
    const bool hasUnits = game::CloneController::IsAwake();
    const auto units =
        hasUnits ? game::CloneController::Instance().GetUnits(game::TeleportDestinationType::Arena).size() : 0;
    const game::StatisticState& earned = game::Facade::State().StatisticState;
    return fmt::format("{:.0f} coins and {:.0f} gems earned, {} on the arena", earned.CoinsCount, earned.GemsCount,
                       units);
}

/// A folder that cannot be read is refused before the game starts.
void RequireFolder(const std::string& directory) {
    // Opening the folder is the whole test, and the iterator is dropped at once. The overload with
    // an error code is used so that the exception can name the folder. An empty folder passes.
    std::error_code error;
    std::filesystem::directory_iterator(directory, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot read the content folder {}: {}", directory, error.message()));
    }
}

/// 64-bit FNV-1a.
std::string HashOf(std::string_view text) {
    // The XOR has to come before the multiplication, and the bytes have to be unsigned, or
    // characters above 127 would change the hash. The product wraps modulo 2^64 as intended.
    // Padding to 16 digits keeps the hashes of all runs equally long.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

}  // namespace

// The monkey's seed is read from _options because the parameter has already been moved from, which
// relies on _options and _diary being declared before _monkey.
Playtest::Playtest(Options options) : _options(std::move(options)), _monkey(_diary, _options.seed) {
    if (_options.contentDirectory.empty()) _options.contentDirectory = app::ContentDirectory();
    RequireFolder(_options.contentDirectory);
    // The throwaway folder belongs to the run and not to a session, so each restarted session is
    // given the same preferences file.
    if (_options.preferencesFile.empty()) _options.preferencesFile = _throwawayStore.Path() + "/preferences.json";
    if (!_options.shotsDirectory.empty()) std::filesystem::create_directories(_options.shotsDirectory);
}

bool Playtest::Run() {
    Start(FirstStartTime);
    // The store's last time can be read only after Start. A store last played at 1,900,005,000
    // moves the clock there; an earlier time leaves it at FirstStartTime.
    engine::WallClock::Set(std::max(FirstStartTime, static_cast<double>(game::Facade::State().MatchState.LastTime)));
    while (!IsOver()) {
        // Measured on the diary's clock, so it counts played seconds and not real ones.
        if (_options.restartEvery > 0 && _diary.Now() - _startedAt >= _options.restartEvery) Restart();
        PlayFrame();
    }
    return Finish();
}

void Playtest::Start(double wallClock) {
    constexpr int SeedsPerRun = 1'000'000;
    // Gives each session of a run its own reproducible seed: with seed 3 the first gets 3,000,000
    // and the one after a restart 3,000,001.
    const std::uint64_t seed = _options.seed * SeedsPerRun + _startCount++;
    _session.emplace(engine::Application::Options{_options.contentDirectory, {}, seed, wallClock},
                     _options.preferencesFile);
    engine::Screen::SetSize(_options.screenWidth, _options.screenHeight);
    if (!_options.shotsDirectory.empty()) {
        _window.emplace(platform::Window::Options{"", _options.screenWidth, _options.screenHeight, true});
    }

    // Subscribed before the session starts, so that its first scene is noticed. Act creates the
    // bot on this flag, and after a restart there is no other bot to fall back on.
    _sceneLoaded = engine::World::Current().OnSceneLoaded.Subscribe([this](auto&) { _hasSceneChanged = true; });
    _session->Start();
    _startedAt = _diary.Now();
}

void Playtest::Restart() {
    // Read before the teardown, so that the next session goes on from this moment and not from
    // FirstStartTime.
    const double wallClock = engine::WallClock::Now();
    _session->Quit();
    EndSession();
    Start(wallClock);
}

void Playtest::EndSession() {
    // Bot and window go first, while the session still exists.
    _bot.reset();
    _window.reset();
    _session.reset();
}

void Playtest::PlayFrame() {
    const float seconds = _options.isMonkey ? _monkey.FrameTime(FrameTime) : FrameTime;
    _session->RunFrame(seconds);
    // A very long frame from the monkey moves the diary by LongestFrame at most.
    _diary.Pass(std::min(seconds, engine::Time::LongestFrame));

    if (_frameCount++ % FramesPerThought == 0) {
        // Taken after the frame has run and dropped before the next, since its pointers last no
        // longer. The witness looks before Act, so it sees the world as the frame left it.
        const Survey survey;
        _witness.Look(survey);
        Act(survey);
    }
    _witness.Glance();
    SavePictures();
}

void Playtest::Act(const Survey& survey) {
    const bool isMonkeysTurn = _options.isMonkey && _monkey.TakeTurn(survey, *_session);
    const bool hasTurnChanged = isMonkeysTurn != std::exchange(_wasMonkeysTurn, isMonkeysTurn);
    // The flag is exchanged on the left of the "or" so that it is cleared even when the turn
    // changes too; the other way round it would stay set and replace the bot again at the next
    // thought. A change of turn in either direction also brings a new bot, so none resumes plans
    // made before the monkey played.
    if (std::exchange(_hasSceneChanged, false) || hasTurnChanged) {
        if (_bot) _bot->LetGo();
        _bot.emplace(_diary, _options.watchesVideos);
    }
    if (!isMonkeysTurn) _bot->Act(survey, _session->Ads());
}

void Playtest::SavePictures() {
    if (_diary.IsDue("picture")) {
        _diary.PutOff("picture", BetweenPictures);
        _diary.Tell(Standing(), 0);
    }
    // Due pictures are taken from the diary with or without a window; a run without a shots folder
    // merely saves nothing.
    for (const std::string& name : _diary.TakeDuePictures()) {
        if (_window) _window->Capture().SavePng(_options.shotsDirectory + "/" + name + ".png");
    }
}

bool Playtest::IsOver() const {
    // The default of 180 minutes is 10,800 seconds on the diary's clock. A monkey run uses its
    // full time even when all quests are done.
    return _diary.Now() >= _options.minutes * 60 || (!_options.isMonkey && CompletedQuestCount() == QuestCount());
}

bool Playtest::Finish() {
    _session->Quit();
    // Counts and hash are read between Quit and EndSession: after the game has quit, but while its
    // state is still there.
    const std::size_t completed = CompletedQuestCount();
    const std::size_t total = QuestCount();
    const std::string hash = HashOf(game::WriteSaveText(game::Facade::State()));

    // What goes wrong while the game is taken down counts too.
    EndSession();
    const nlohmann::ordered_json result{
        {"quests_completed", completed},
        {"quests_total", total},
        {"game_minutes", std::round(_diary.Now() / 60 * 100) / 100},
        {"errors", _witness.ErrorCount()},
        {"state_hash", hash},
        {"kinds_unmet", _witness.UnmetKinds()},
    };
    fmt::print("{}\n", result.dump());
    // Unmet kinds are reported but do not fail the run. A monkey need not complete the quests,
    // only cause no errors.
    return _witness.ErrorCount() == 0 && (_options.isMonkey || completed == total);
}

}  // namespace playtest
