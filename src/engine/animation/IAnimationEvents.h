#pragma once

#include <string_view>

namespace engine {

/// Implemented by a component on an animator's object, to be told of the events in the clips that it plays.
class IAnimationEvents {
public:
    virtual ~IAnimationEvents() = default;

    virtual void OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
