#pragma once

namespace engine {
class Registry;
}

namespace platform {

/// Lists the platform's components and assets that content may name.
void RegisterPlatform(engine::Registry& registry);

}  // namespace platform
