#pragma once

namespace game {

/// What the player is busy with. Play is a running match; most other modes belong to a window.
enum class GameMode { None, Play, Building, Bar, Scoreboard, Finish, Shop, Settings };

}  // namespace game
