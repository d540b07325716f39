#pragma once

#include <functional>
#include <vector>

namespace platform {

/// What a stand-in has to tell the game, held back until a frame begins, as a real service's answers would be.
class Notices {
public:
    void Post(std::function<void()> notice);

    /// Delivers what was posted before this call. An exception in one is logged, and the rest still arrive.
    void Deliver();

private:
    std::vector<std::function<void()>> _posted;
};

}  // namespace platform
