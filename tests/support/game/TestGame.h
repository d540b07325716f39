#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Session.h"
#include "platform/Device.h"
#include "platform/Directories.h"
#include "support/Stage.h"

namespace engine {
class Button;
}

namespace game {
class Player;
}

namespace support {

/// What a test wants to be different from the test bed, which is the game's core (controllers, hero, camera, HUD and
/// windows, under "Game") on flat ground from (-30, -35) to (30, 50), beside an empty arena, in one long kill quest.
/// The texts are YAML, in flow style or evenly indented.
struct GameSetup {
    /// A list of further objects. They stand under "Test", so a reference to one reads "/Test/Name".
    std::string objects = "[]";

    /// Changes to the core, by path: `{Hero: {PlayerMove: {StartSpeed: 5}}}`.
    std::string overrides = "{}";

    /// Whole files, by resource path. "Scenes/TestArena", "QuestAssets/Test" and "QuestAssets/QuestsAsset" are the
    /// bed's.
    Content content{};

    /// Top-level keys that replace those of a shipped file: `{{"GeneralSettings", "DieTime: 1\nCoinsPerHp: 2"}}`.
    Content patches{};

    /// The saved text to start from.
    std::optional<std::string> save{};

    /// The shipped scenes and quests in place of the bed.
    bool isShipped = false;

    /// Stays in the loading scene before its first frame, with consent not given.
    bool staysInLoading = false;

    std::uint64_t seed = 1;
};

/// A machine that is whatever the test says.
class TestDevice final : public platform::Device {
public:
    std::string Region() const override { return region; }
    char DecimalSeparator() const override { return decimalSeparator; }
    bool IsInternetReachable() const override { return isOnline; }

    std::string region = "US";
    char decimalSeparator = '.';
    bool isOnline = false;
};

/// The whole game, undrawn, with a store of its own. Once constructed it is in the map scene, which has just been
/// loaded and has had no frame.
///
///     TestGame game({.objects = "[{name: Vat, template: Templates/Buildings/Vat, position: [0, 0, 5]}]"});
class TestGame final : public Stage {
public:
    explicit TestGame(GameSetup setup = {});

    void RunFrame(float seconds) override { _session->RunFrame(seconds); }

    /// Quits in good order, lets time pass, and starts again from the save.
    void Restart(double secondsAway = 0);

    /// The same without the chance to save.
    void KillAndRestart(double secondsAway = 0);

    /// Loads the map again, as the next match does, and steps until it is there.
    void ReloadMap();

    /// Steps until the next map scene has just been loaded.
    void AwaitMap();

    app::Session& Session() const { return *_session; }
    platform::AdStandIn& Ads() const { return _session->Ads(); }

    /// The saved text as it stands on disk; empty when there is none.
    std::string StoredSave() const;
    std::string PreferencesFile() const { return _directory.Path() + "/preferences.json"; }

    /// The analytics events whose line begins with `start`, oldest first: "Object purchased {object id: Vat, cost:
    /// 20}".
    std::vector<std::string> Events(std::string_view start) const;

    game::Player& Hero() const;

    /// Puts the hero somewhere at once, and steps until the triggers there have noticed.
    void MoveHero(engine::Vec3 position);

    /// Holds the joystick with a finger (x right, y up the screen, at most 1 long); zero lifts the finger.
    void Steer(engine::Vec2 deflection);

    /// Taps with a finger as soon as nothing covers the button, and steps once. Throws when that does not come about.
    void Tap(const engine::Button& button);

    /// Waits for the ad card and closes it, after its reward is earned or at once. Throws when none comes.
    void WatchAd();
    void SkipAd();

    TestDevice device;

private:
    void Start(double wallClock);
    platform::AdCard& AwaitCard();

    GameSetup _setup;
    platform::TemporaryDirectory _directory;
    std::unique_ptr<app::Session> _session;
    std::optional<engine::Vec2> _fingerOrigin;
};

}  // namespace support
