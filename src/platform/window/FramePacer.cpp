#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Time.h"

namespace platform {

float FramePacer::WaitForNextFrame() {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / std::max(engine::Time::TargetFrameRate(), 1);

    // Counting from the last due time keeps the rate exact, but time that was lost is not made up.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace platform
