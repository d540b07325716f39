#pragma once

namespace engine {
class Registry;
}

/// Each area of the game lists the components, assets and records that content may name.
namespace game {

void RegisterFramework(engine::Registry& registry);
void RegisterCombat(engine::Registry& registry);
void RegisterEconomy(engine::Registry& registry);
void RegisterMatch(engine::Registry& registry);
void RegisterUi(engine::Registry& registry);
void RegisterServices(engine::Registry& registry);

}  // namespace game
