#include "engine/canvas/Sprite.h"

#include <string>

#include "engine/content/Resources.h"

namespace engine {

const Sprite* Sprite::Named(std::string_view name) {
    return Resources::Load<Sprite>("Icons/" + std::string(name));
}

}  // namespace engine
