#include "engine/Application.h"

#include <utility>

#include "engine/RegisterEngine.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Input.h"
#include "engine/content/Library.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

/// In order of construction. The world comes after everything that its components register with, and the library,
/// whose assets the rest point at, goes last.
struct Application::Facilities {
    Facilities(const Options& options, Registry registry)
        : library(options.contentDirectory, options.extraContent, std::move(registry)) {}

    Library library;
    Scheduler scheduler;
    Canvases canvases;
    Input input;
    Simulation simulation;
    Animation animation;
    World world;
    Navigation navigation;  ///< Listens to the world, which is empty again by the time this goes.
};

Application::Application(const Options& options, Registry registry) {
    GlobalBase::ResetAll();
    Random::Seed(options.seed);
    if (options.wallClock) WallClock::Set(*options.wallClock);

    RegisterEngine(registry);
    _facilities = std::make_unique<Facilities>(options, std::move(registry));
}

Application::~Application() {
    // Globals go while the facilities that they may use on their way are still there, and once more for those that
    // the facilities used on theirs.
    _facilities->world.End();
    GlobalBase::ResetAll();
    _facilities.reset();
    GlobalBase::ResetAll();
}

void Application::RunFrame(float realSeconds) {
    World& world = _facilities->world;
    Time::BeginFrame(realSeconds);
    WallClock::Pass(realSeconds);

    _facilities->input.Dispatch();
    _facilities->simulation.Advance(Time::DeltaTime());

    world.RunFrameHooks();
    _facilities->scheduler.Advance();

    _facilities->navigation.Update(Time::DeltaTime());
    _facilities->animation.Update();
    world.RunAfterFrameHooks();

    world.DestroyDoomed();
    world.LoadPendingScenes();
    _facilities->canvases.Arrange();
}

void Application::NotifyFocus(bool hasFocus) {
    _facilities->world.NotifyFocus(hasFocus);
}

void Application::NotifyPause(bool isPaused) {
    _facilities->world.NotifyPause(isPaused);
}

void Application::Quit() {
    _facilities->world.NotifyQuit();
}

}  // namespace engine
