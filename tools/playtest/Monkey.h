#pragma once

#include <cstdint>
#include <random>

namespace app {
class Session;
}

namespace playtest {

class Diary;
class Survey;

/// Does to the game, at random, whatever a player and a phone can do to it. It takes turns with the bot, which gets the
/// game ahead and must always be able to tap its way back to free play.
class Monkey {
public:
    Monkey(Diary& diary, std::uint64_t seed) : _diary(diary), _chance(seed) {}

    /// Acts and returns true while it is the monkey's turn. Logs an error when the bot's turn does not lead to free
    /// play.
    bool TakeTurn(const Survey& survey, app::Session& session);

    /// Now and then a frame is very long.
    float FrameTime(float usual);

private:
    void Fiddle(const Survey& survey);
    void Disturb(app::Session& session);
    static void Calm(app::Session& session);
    void WatchBot(const Survey& survey, app::Session& session);

    bool OneIn(unsigned count) { return _chance() % count == 0; }
    float Share() { return static_cast<float>(_chance() % 1001) / 1000; }

    Diary& _diary;
    std::mt19937_64 _chance;
    bool _isOwnTurn = true;
    bool _hasBotGotFree = false;
    double _turnSince = 0;
};

}  // namespace playtest
