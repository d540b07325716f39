#pragma once

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// Tries a failed load again after 2, 4, 8 ... and at most 64 seconds of game time.
class AdLoadRetry {
public:
    /// The waits run on `host`, so with one that outlives the scenes no retry is lost.
    AdLoadRetry(engine::Component& host, std::function<void()> load);

    void OnLoaded() { _retryAttempt = 0; }
    void OnLoadFailed();

private:
    engine::Component& _host;
    std::function<void()> _load;
    int _retryAttempt = 0;
};

}  // namespace game
