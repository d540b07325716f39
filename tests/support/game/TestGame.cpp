/*
 * Runs the whole game in a session and plays it through touch input. Start builds the session and,
 * unless the set-up stays in loading, gives the GDPR consent and waits for a map; restarts go
 * through it too. Waiting means running frames, and Require turns a wait that runs out into an
 * exception that says what did not come. The origin of the steering finger is kept while it is
 * down and dropped when a session starts or a map has loaded.
 */
#include "support/game/TestGame.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/Content.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Joystick.h"
#include "engine/render/Screen.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/framework/save/SaveManager.h"
#include "platform/ads/AdViews.h"
#include "support/game/TestBed.h"

namespace support {
namespace {

constexpr int SteeringFinger = 1;
constexpr float Patience = 10;  ///< Seconds to wait for what must come soon.

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

TestGame::TestGame(GameSetup setup) : _setup(std::move(setup)) {
    // The save has to be stored before Start creates the session on the same preferences file.
    if (_setup.save) {
        platform::Preferences preferences(PreferencesFile());
        preferences.Set(std::string(game::SaveManager::GameStateSaveKey), *_setup.save);
        Require(!preferences.Save(), "the save to start from could not be stored");
    }
    Start(StartTime);
}

void TestGame::Start(double wallClock) {
    // The seed goes up at each start, so a restarted game runs on a different one.
    const engine::Application::Options options{app::ContentDirectory(), ContentFor(_setup), _setup.seed++, wallClock};
    _session = std::make_unique<app::Session>(options, PreferencesFile());
    _session->Start();
    _fingerOrigin.reset();
    if (_setup.staysInLoading) return;

    game::Facade::State().GeneralState.IsGDPRAccepted = true;
    AwaitMap();
}

void TestGame::Restart(double secondsAway) {
    _session->Quit();
    KillAndRestart(secondsAway);
}

void TestGame::KillAndRestart(double secondsAway) {
    // The clock is read while the old session still lives. That session is then destroyed before
    // Start, whose assignment would otherwise build the new one beside it.
    const double wallClock = engine::WallClock::Now() + secondsAway;
    _session.reset();
    Start(wallClock);
}

void TestGame::ReloadMap() {
    game::MapSwitchManager::Reload();
    AwaitMap();
}

void TestGame::AwaitMap() {
    bool isLoaded = false;
    // Waits for the event and not for a map to be there, since a reload begins with one already
    // loaded.
    const engine::Subscription watch =
        engine::World::Current().OnSceneLoaded.Subscribe([&](auto&) { isLoaded = true; });
    Require(RunUntil([&] { return isLoaded; }, Patience), "no map was loaded");
    _fingerOrigin.reset();
}

std::string TestGame::StoredSave() const {
    std::ifstream file(PreferencesFile());
    // A missing file or key gives an empty string.
    return file ? nlohmann::json::parse(file).value(std::string(game::SaveManager::GameStateSaveKey), "") : "";
}

std::vector<std::string> TestGame::Events(std::string_view start) const {
    const std::string prefix = "event analytics: ";
    std::vector<std::string> events = log.Lines(prefix + std::string(start));
    for (std::string& event : events) event.erase(0, prefix.size());
    return events;
}

game::Player& TestGame::Hero() const {
    return Get<game::Player>();
}

void TestGame::MoveHero(engine::Vec3 position) {
    Hero().Data()->PositionHolder().SetPosition(position);
    Step(2);
}

void TestGame::Steer(engine::Vec2 deflection) {
    engine::Input& input = engine::Input::Current();
    if (deflection == engine::Vec2(0)) {
        // The exchange forgets the origin as the finger lifts, so the next deflection puts it down
        // anew.
        if (_fingerOrigin) input.PointerUp(*std::exchange(_fingerOrigin, std::nullopt), SteeringFinger);
        return;
    }
    if (!_fingerOrigin) {
        // The finger goes down once, at (270, 192) on a 540 by 960 screen. Later calls move it
        // relative to that point; (1, 0) is the joystick's full reach to the right.
        _fingerOrigin = engine::Screen::Size() * engine::Vec2(0.5f, 0.2f);
        input.PointerDown(*_fingerOrigin, SteeringFinger);
    }
    input.PointerMove(*_fingerOrigin + deflection * Get<engine::Joystick>().Reach(), SteeringFinger);
}

void TestGame::Tap(const engine::Button& button) {
    // The frames run while waiting may destroy the button, so a Ref is tested each time and the
    // path for the message is taken beforehand.
    const engine::Ref<const engine::Button> target = button;
    const std::string path = button.Owner().Path();
    Require(RunUntil([&] { return target && target->IsReachable(); }, Patience), path + " cannot be tapped");
    engine::Input::Current().Tap(target->ScreenBox().Center());
    Step();
}

void TestGame::WatchAd() {
    const platform::AdCard& card = AwaitCard();
    // An ad without a reward passes at once; a rewarded one gets RunUntil's default of 30 s.
    Require(RunUntil([&] { return !card.IsRewarded() || card.HasEarnedReward(); }), "the video does not end");
    SkipAd();
}

void TestGame::SkipAd() {
    // Tap itself waits until the close button can be reached.
    Tap(AwaitCard().CloseButton());
    Step();
}

platform::AdCard& TestGame::AwaitCard() {
    Require(RunUntil([&] { return Ads().Card() != nullptr; }, Patience), "no ad was shown");
    return *Ads().Card();
}

}  // namespace support
