/*
 * Finds a sprite by name, raising only a first letter from a to z, so "coin" loads "Icons/Coin".
 */
#include "engine/canvas/Sprite.h"

#include <string>

#include "engine/content/Resources.h"

namespace engine {

const Sprite* Sprite::Named(std::string_view name) {
    std::string fileName(name);
    if (!fileName.empty() && fileName[0] >= 'a' && fileName[0] <= 'z') fileName[0] += 'A' - 'a';
    return Resources::Load<Sprite>("Icons/" + fileName);
}

}  // namespace engine
