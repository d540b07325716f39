#pragma once

#include <string>

#include "engine/core/Math.h"

namespace game {

/// One message of the match feed.
struct MatchInfoData {
    std::string Text;  ///< Rich text.
    engine::Vec3 StartPosition{0};
};

}  // namespace game
