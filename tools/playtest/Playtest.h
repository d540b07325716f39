#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Session.h"
#include "platform/Device.h"
#include "platform/Directories.h"
#include "platform/window/Window.h"
#include "playtest/Bot.h"
#include "playtest/Diary.h"
#include "playtest/Monkey.h"
#include "playtest/Options.h"
#include "playtest/Witness.h"

namespace playtest {

/// One run of the bot through the game, from the first start to the result.
class Playtest {
public:
    explicit Playtest(Options options);

    /// Plays, prints the result and says whether the run passed.
    bool Run();

private:
    void Start(double wallClock);
    void Restart();
    void EndSession();
    void PlayFrame();
    void Act(const Survey& survey);
    void SavePictures();
    bool IsOver() const;

    /// Quits, prints the result and says whether the run passed.
    bool Finish();

    Options _options;
    platform::Device _device;
    platform::TemporaryDirectory _throwawayStore;
    Diary _diary;
    Witness _witness{_diary};
    Monkey _monkey;

    std::optional<app::Session> _session;
    std::optional<platform::Window> _window;
    std::optional<Bot> _bot;
    engine::Subscription _sceneLoaded;

    std::uint64_t _startCount = 0;
    double _startedAt = 0;
    bool _hasSceneChanged = false;
    bool _wasMonkeysTurn = false;
    std::uint64_t _frameCount = 0;
};

}  // namespace playtest
