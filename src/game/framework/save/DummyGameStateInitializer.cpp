/*
 * Calls GameState() on creation purely for the load that its first call triggers.
 */
#include "game/framework/save/DummyGameStateInitializer.h"

#include "game/framework/save/GameStateManager.h"

namespace game {

void DummyGameStateInitializer::OnCreate() {
    GameStateManager::GameState();
}

}  // namespace game
