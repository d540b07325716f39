#pragma once

#include "engine/core/Math.h"
#include "game/combat/hero/Player.h"

namespace playtest {

/// Only while a map is loaded.
const game::Player& Hero();

/// Whether a point of the world belongs to the arena rather than to the base.
bool IsOnArena(engine::Vec3 point);

/// The middle of the arena.
engine::Vec3 ArenaCenter();

}  // namespace playtest
