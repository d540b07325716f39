#pragma once

namespace engine {

class Registry;

/// Lists the engine's components, assets and records that content may name.
void RegisterEngine(Registry& registry);

}  // namespace engine
