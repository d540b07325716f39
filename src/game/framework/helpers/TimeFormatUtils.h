#pragma once

#include <string>

namespace game {

/// Durations as "hh:mm:ss". The hours are not capped.
class TimeFormatUtils {
public:
    static std::string GetStringFromSeconds(int seconds);
    static std::string GetStringFromSeconds(float seconds);
};

}  // namespace game
