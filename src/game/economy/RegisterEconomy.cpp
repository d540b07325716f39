#include "engine/content/Registry.h"
#include "game/Register.h"

namespace game {

void RegisterEconomy([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game
