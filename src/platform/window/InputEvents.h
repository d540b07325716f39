#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace platform {

/// Turns SDL's mouse, finger and keyboard events into `engine::Input`.
class InputEvents {
public:
    /// `windowSize` is in the mouse's units, which on a dense display are not pixels.
    void Forward(const SDL_Event& event, engine::Vec2 windowSize);

private:
    void ForwardFinger(const SDL_Event& event);

    std::map<std::int64_t, int> _fingers;  ///< The engine's number for each finger that is down.
    int _lastFinger = 0;
};

}  // namespace platform
