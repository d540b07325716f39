/*
 * Hands the stored map state to the switch manager, then has it load the start scene.
 */
#include "game/framework/maps/DummyMapManagerInitializer.h"

#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"

namespace game {

void DummyMapManagerInitializer::OnCreate() {
    MapSwitchManager::Init(Facade::State().MapSwitchState);
    MapSwitchManager::LoadStartScene();
}

}  // namespace game
