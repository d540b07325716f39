#include "engine/content/Registry.h"
#include "game/Register.h"

namespace game {

void RegisterUi([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game
