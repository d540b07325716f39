#pragma once

#include "engine/core/Math.h"

namespace game {

/// Where the game's camera shows a point of the world, as a position for an element of the screen.
engine::Vec3 ScreenPointOf(engine::Vec3 worldPosition);

}  // namespace game
