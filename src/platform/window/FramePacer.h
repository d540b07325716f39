#pragma once

#include <chrono>

namespace platform {

/// Holds a loop to `engine::Time::TargetFrameRate` by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one began.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace platform
