#include "engine/content/Registry.h"
#include "game/Register.h"

namespace game {

void RegisterFramework([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game
