#include "engine/content/Registry.h"
#include "game/Register.h"

namespace game {

void RegisterCombat([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game
