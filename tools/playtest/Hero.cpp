#include "playtest/Hero.h"

#include "game/framework/bootstrap/GameController.h"

namespace playtest {
namespace {

// All arenas share one footprint, across the water to the north of the base.
constexpr float ArenaSouthEdge = 14;
constexpr float ArenaMiddle = 32;

}  // namespace

const game::Player& Hero() {
    return game::GameController::Instance().Player();
}

bool IsOnArena(engine::Vec3 point) {
    return point.z > ArenaSouthEdge;
}

engine::Vec3 ArenaCenter() {
    return {0, 0, ArenaMiddle};
}

}  // namespace playtest
