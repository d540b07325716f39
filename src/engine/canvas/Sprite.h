#pragma once

#include <string_view>

#include "engine/content/Authored.h"

namespace engine {

/// A picture: an SVG file of the content, drawn sharp at whatever size it is shown.
class Sprite final : public FileAsset {
public:
    /// The sprite that rich text calls `name`, which is "Icons/<Name>" with a capital; null when there is none.
    static const Sprite* Named(std::string_view name);
};

}  // namespace engine
