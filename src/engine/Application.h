#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Registry.h"

namespace engine {

/// One run of the engine: its facilities and the order of a frame. It needs no window. Only one exists at a time, and
/// when it ends every `Global` is reset, so that the next one starts afresh.
class Application {
public:
    struct Options {
        std::string contentDirectory{};

        /// YAML texts by resource path, which stand in for the files of those paths or add to them.
        std::map<std::string, std::string> extraContent{};

        std::uint64_t seed = 0;

        /// Unix seconds at which a simulated wall clock starts; without it the system's clock is used.
        std::optional<double> wallClock{};
    };

    /// The engine adds its own classes to `registry`.
    Application(const Options& options, Registry registry);

    /// Destroys all objects. Without a `Quit` before it, the game gets no chance to save, as if the process had died.
    ~Application();

    void RunFrame(float realSeconds);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void Quit();

private:
    struct Facilities;

    std::unique_ptr<Facilities> _facilities;
};

}  // namespace engine
