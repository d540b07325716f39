#include "engine/RegisterEngine.h"

#include "engine/content/Palette.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<Palette>();
}

}  // namespace engine
