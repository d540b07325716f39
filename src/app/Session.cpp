#include "app/Session.h"

#include <stdexcept>
#include <utility>

#include "app/Content.h"
#include "engine/canvas/Input.h"
#include "engine/scene/World.h"
#include "game/framework/maps/MapAssetManager.h"
#include "game/framework/startup/LoadingManager.h"

namespace app {

Session::Session(const engine::Application::Options& options, std::string preferencesFile)
    : _preferences(std::move(preferencesFile)), _application(options, MakeRegistry()) {}

void Session::Start() {
    const game::MapAssetDB* maps = game::MapAssetManager::MapAssetDB();
    if (maps == nullptr) throw std::runtime_error("the content has no list of maps, so there is no scene to start in");

    game::LoadingManager::Initialization();
    engine::World::Current().LoadScene(maps->LoadingSceneName);
    engine::World::Current().LoadPendingScenes();
}

void Session::RunFrame(float realSeconds) {
    _ads.Advance(realSeconds);
    _notices.Deliver();

    // Behind a full-screen ad the game goes on at the time scale that its ads layer set, so that time played and the
    // other clocks of unscaled time run on, but the ad takes all input.
    engine::Input::Current().SetCovered(_ads.Card() != nullptr);
    _application.RunFrame(realSeconds);
}

void Session::NotifyFocus(bool hasFocus) {
    if (hasFocus == std::exchange(_hasFocus, hasFocus)) return;
    _application.NotifyFocus(hasFocus);
    _social.ReportShown(hasFocus);
}

void Session::NotifyPause(bool isPaused) {
    _application.NotifyPause(isPaused);
}

void Session::Quit() {
    _application.Quit();
}

}  // namespace app
