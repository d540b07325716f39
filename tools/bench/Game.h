#pragma once

#include <map>
#include <string>

#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/Device.h"
#include "platform/Directories.h"

namespace bench {

inline constexpr float FrameTime = 1.0f / 60;

/// The real game on a store of its own, started and stepped into its first map scene. Its log is kept quiet.
class Game final : engine::LogSink {
public:
    /// `content` stands in for the shipped files of its paths.
    explicit Game(std::map<std::string, std::string> content = {});

    void RunFrame() { _session.RunFrame(FrameTime); }
    void RunFor(float seconds);

    /// Turns the save into that of a player in the last quest who owns every building, and loads the map again.
    void SkipToLastQuest();

    /// Loads the map again, and returns the seconds that the longest frame on the way took.
    double ReloadMap();

    void MoveHero(engine::Vec3 position);

    /// A measurement of a game that logs errors is worth nothing. Empty when there was none.
    const std::string& FirstError() const { return _firstError; }

private:
    void Write(engine::LogLevel level, std::string_view message) override;
    double AwaitMap();

    std::string _firstError;
    platform::Device _device;
    platform::TemporaryDirectory _store;
    app::Session _session;
};

}  // namespace bench
