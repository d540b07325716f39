/*
 * Tracks the hero through overlap events and ignores other colliders. The reference is updated
 * before each event is raised, so listeners already see the new state.
 */
#include "game/combat/hero/PlayerChecker.h"

#include "engine/physics/Collider.h"
#include "game/combat/hero/Player.h"

namespace game {

void PlayerChecker::OnOverlapBegin(engine::Collider& other) {
    Player* player = other.Owner().Find<Player>();
    if (player == nullptr) return;
    _playerNearby = player;
    OnPlayerEnter.Raise();
}

void PlayerChecker::OnOverlapEnd(engine::Collider& other) {
    if (other.Owner().Find<Player>() == nullptr) return;
    Clear();
    OnPlayerExit.Raise();
}

}  // namespace game
