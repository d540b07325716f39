#pragma once

namespace game {

/// The side a unit fights for. Kills and deaths are counted by side.
enum class CloneSide { None = 0, Player = 1, Enemy1 = 2, Enemy2 = 3, Enemy3 = 4, Boss = 5 };

}  // namespace game
