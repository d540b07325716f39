/*
 * Gathers the platform's and the game's classes into one registry, which Application later
 * completes with the engine's own, and names the content directory, a macro set at build time.
 */
#include "app/Content.h"

#include "game/Register.h"
#include "platform/RegisterPlatform.h"

namespace app {

engine::Registry MakeRegistry() {
    engine::Registry registry;
    platform::RegisterPlatform(registry);
    game::RegisterFramework(registry);
    game::RegisterCombat(registry);
    game::RegisterEconomy(registry);
    game::RegisterMatch(registry);
    game::RegisterUi(registry);
    game::RegisterServices(registry);
    return registry;
}

std::string ContentDirectory() {
    return COPYHOLD_CONTENT_DIRECTORY;
}

}  // namespace app
