#pragma once

namespace game {

/// The states of a soldier's AI.
enum class UnitActionType {
    None = 0,
    Free = 1,
    MoveToTeleport = 2,
    Patrol = 3,
    MoveToTarget = 4,
    Attack = 5,
    Die = 6,
    SearchMiningObject = 7
};

}  // namespace game
