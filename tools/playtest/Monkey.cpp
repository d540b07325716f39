/*
 * Alternates between random input and turns of the bot, and checks that the bot can get back to
 * free play after each spell of disorder. In its own turn it throws touches, keys, text, focus
 * changes, clock jumps and ad failures at the game. Then it calms the session and watches the bot,
 * logging an error if free play is not reached in time. The random choices come from one
 * generator, so adding or moving a draw changes what a given seed does.
 */
#include "playtest/Monkey.h"

#include <array>
#include <string>

#include "app/Session.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Joystick.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/match/modes/GameModeManager.h"
#include "playtest/Diary.h"
#include "playtest/Hands.h"
#include "playtest/Hero.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

constexpr double TurnLength = 25;
constexpr double LongestStruggle = 60;  ///< Seconds that the bot gets to reach free play.
constexpr double Day = 24 * 60 * 60;
constexpr int Fingers = 3;
// Draws run from key 0 up to Escape, so a key placed after Escape in the enum would not be
// pressed.
constexpr int Keys = static_cast<int>(engine::Key::Escape) + 1;

const std::array<std::string, 7> Typings{
    "a", "克隆", "<#FF0000FF>", "<sprite name=\"crown\"></color>", "\"\\\n{}", "\xFF\xC3", std::string(200, 'W')};

bool IsHeroInTheWorld() {
    constexpr float Lowest = -1;
    constexpr float Farthest = 100;
    return Hero().WorldPosition().y > Lowest && glm::length(Hero().WorldPosition()) < Farthest;
}

// The chain stops at the first failure, so Hero(), which needs a loaded map, is reached only in
// play mode with the joystick free.
bool IsPlayFree(const Survey& survey, app::Session& session) {
    const auto* joystick = survey.First<engine::Joystick>();
    return session.Ads().Card() == nullptr && game::GameModeManager::Mode() == game::GameMode::Play &&
           engine::Time::Scale() == 1 && joystick != nullptr &&
           engine::Canvases::Current().ControlAt(Hands::SteeringSpot()) == joystick && IsHeroInTheWorld() &&
           Hero().IsMoving();
}

}  // namespace

bool Monkey::TakeTurn(const Survey& survey, app::Session& session) {
    if (!_isOwnTurn) {
        WatchBot(survey, session);
    } else if (_diary.Now() - _turnSince < TurnLength) {
        Fiddle(survey);
        Disturb(session);
    } else {
        Calm(session);
        _isOwnTurn = false;
        _hasBotGotFree = false;
        _turnSince = _diary.Now();
    }
    return _isOwnTurn;
}

void Monkey::WatchBot(const Survey& survey, app::Session& session) {
    _hasBotGotFree = _hasBotGotFree || IsPlayFree(survey, session);
    // Free at second 5, the bot plays on until 25; free at 40, its turn ends at once; not free by
    // 60, it counts as stuck.
    if (_diary.Now() - _turnSince < (_hasBotGotFree ? TurnLength : LongestStruggle)) return;

    if (!_hasBotGotFree) {
        engine::Log::Error("no taps lead back to play: mode {}, time scale {}",
                           engine::NameOf(game::GameModeManager::Mode()), engine::Time::Scale());
        _diary.Tell("stuck", 0);
    }
    _isOwnTurn = true;
    _turnSince = _diary.Now();
}

void Monkey::Fiddle(const Survey& survey) {
    engine::Input& input = engine::Input::Current();
    // The braces fix the order of the two draws, x before y, which a seed needs to repeat.
    const engine::Vec2 point = engine::Screen::Size() * engine::Vec2{Share(), Share()};
    const auto finger = static_cast<int>(_chance() % Fingers);
    if (OneIn(6)) input.PointerDown(point, finger);
    if (OneIn(3)) input.PointerMove(point, finger);
    if (OneIn(12)) input.PointerUp(point, finger);
    if (OneIn(40)) input.Wheel(point, Share() * 10 - 5);
    if (OneIn(8)) input.TypeText(Typings[_chance() % Typings.size()]);

    const auto key = static_cast<engine::Key>(_chance() % Keys);
    if (OneIn(10)) input.KeyDown(key);
    if (OneIn(3)) input.KeyUp(key);

    // Aimed taps, since few random ones would hit anything; two in one frame are the most telling.
    const std::vector<const engine::Control*> controls = survey.All<engine::Control>();
    // The test for an empty list also guards the remainder below from dividing by zero.
    while (!controls.empty() && OneIn(4)) {
        input.Tap(engine::Vec2(controls[_chance() % controls.size()]->GetTransform().Position()));
    }
}

void Monkey::Disturb(app::Session& session) {
    if (OneIn(40)) session.NotifyFocus(!OneIn(3));
    if (OneIn(100)) session.NotifyPause(OneIn(2));
    // Jumps go both ways: up to ten minutes as a rule, up to three days one time in four.
    if (OneIn(300)) engine::WallClock::Pass((Share() - 0.5) * (OneIn(4) ? 6 * Day : 1200));

    platform::FullScreenStandIn& ads = OneIn(2) ? session.Ads().Rewarded() : session.Ads().Interstitial();
    // These settings last until drawn again. Calm leaves them alone, so ads may still fail in the
    // bot's turn.
    if (OneIn(60)) ads.failsToLoad = OneIn(3);
    if (OneIn(60)) ads.failsToDisplay = OneIn(3);
}

// Without this the bot would start with fingers and keys still held, or with the session paused or
// out of focus.
void Monkey::Calm(app::Session& session) {
    engine::Input::Current().ReleaseAll();
    session.NotifyPause(false);
    session.NotifyFocus(true);
}

float Monkey::FrameTime(float usual) {
    constexpr float LongestStall = 3;
    return _isOwnTurn && OneIn(200) ? Share() * LongestStall : usual;
}

}  // namespace playtest
