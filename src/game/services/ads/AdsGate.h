#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace game {

/// For the gates in front of the ads: logs why one stays shut, and gives their answer.
inline bool RefuseAd(std::string_view reason) {
    engine::Log::Write(engine::LogLevel::Info, reason);
    return false;
}

}  // namespace game
