// copyhold-bench: what a frame, a picture, a save and a scene switch cost. docs/architecture.md has the goals.

#include <exception>

#include <benchmark/benchmark.h>

#include "bench/Battle.h"
#include "bench/Game.h"
#include "bench/LibraryFloor.h"
#include "engine/render/Renderer.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/SaveText.h"
#include "platform/window/Window.h"

namespace bench {
namespace {

// A game takes long to set up, so each case runs once, for a fixed number of rounds.
constexpr int Frames = 1200;
constexpr int Pictures = 120;
constexpr int Saves = 2000;
constexpr int Switches = 5;

/// Seconds until the armies have met and the first have fallen.
constexpr float WarmUp = 8;

constexpr engine::Vec3 BaseMiddle{0, 0, -12};
constexpr engine::Vec3 ArenaMiddle{0, 0, 32};

/// Besides the clones that the last quest brings by itself.
constexpr int ExtraClonesInView = 40;

void RejectErrors(const Game& game, benchmark::State& state) {
    if (!game.FirstError().empty()) state.SkipWithError(game.FirstError().c_str());
}

void WarmUpBattle(Game& game, Battle& battle) {
    for (float time = 0; time < WarmUp; time += FrameTime) {
        battle.Reinforce();
        game.RunFrame();
    }
}

void MeasureFrame(benchmark::State& state) {
    const Field field(static_cast<int>(state.range()));
    Game game(Battle::ContentFor(field));
    Battle battle(field);
    WarmUpBattle(game, battle);

    int fallen = 0;
    for ([[maybe_unused]] const auto round : state) {
        fallen += battle.Reinforce();
        game.RunFrame();
    }
    state.counters["fallen"] = fallen;
    RejectErrors(game, state);
}

void MeasureLibraryFloor(benchmark::State& state) {
    LibraryFloor floor(Field(static_cast<int>(state.range())));
    for (float time = 0; time < WarmUp; time += FrameTime) floor.RunFrame(FrameTime);
    for ([[maybe_unused]] const auto round : state) floor.RunFrame(FrameTime);
}

/// The last quest with every building built, seen from the middle of the base or from the thick of a battle.
void MeasureDraw(benchmark::State& state, bool isOnArena, engine::Edges edges) {
    Game game;
    platform::Window window({.isOffscreen = true});
    game.SkipToLastQuest();
    game.RunFor(30);
    game.MoveHero(isOnArena ? ArenaMiddle : BaseMiddle);
    Battle battle(Field(isOnArena ? ExtraClonesInView : 0, ArenaMiddle));
    WarmUpBattle(game, battle);

    engine::Renderer& renderer = window.GetRenderer();
    renderer.Draw(edges);
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        battle.Reinforce();
        game.RunFrame();
        state.ResumeTiming();
        renderer.Draw(edges);
        renderer.Finish();
    }
    state.counters["triangles"] = static_cast<double>(renderer.TriangleCount());
    RejectErrors(game, state);
}

void MeasureSave(benchmark::State& state) {
    Game game;
    game.SkipToLastQuest();
    game.RunFor(30);

    std::size_t length = 0;
    for ([[maybe_unused]] const auto round : state) length = game::WriteSaveText(game::Facade::State()).size();
    state.counters["bytes"] = static_cast<double>(length);
    RejectErrors(game, state);
}

/// The frame in which one map ends and the next is built, baking included.
void MeasureSceneSwitch(benchmark::State& state) {
    Game game;
    game.SkipToLastQuest();
    for ([[maybe_unused]] const auto round : state) {
        game.RunFor(WarmUp);
        state.SetIterationTime(game.ReloadMap());
    }
    RejectErrors(game, state);
}

void RegisterCases() {
    using benchmark::RegisterBenchmark;
    using engine::Edges;

    RegisterBenchmark("Frame", MeasureFrame)->Arg(100)->Arg(400)->Iterations(Frames);
    RegisterBenchmark("LibraryFloor", MeasureLibraryFloor)->Arg(100)->Arg(400)->Iterations(Frames);
    for (const Edges edges : {Edges::Jagged, Edges::Smooth}) {
        for (const bool isOnArena : {false, true}) {
            const auto name = fmt::format("Draw/{}/{}", isOnArena ? "Arena" : "Base", engine::NameOf(edges));
            RegisterBenchmark(name.c_str(), MeasureDraw, isOnArena, edges)->Iterations(Pictures)->UseRealTime();
        }
    }
    RegisterBenchmark("Save", MeasureSave)->Iterations(Saves);
    RegisterBenchmark("SceneSwitch", MeasureSceneSwitch)->Iterations(Switches)->UseManualTime();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    try {
        bench::RegisterCases();
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    } catch (const std::exception& failure) {
        engine::Log::Print(engine::LogLevel::Error, failure.what());
        return 1;
    }
}
