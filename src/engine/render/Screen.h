#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The size of the picture in pixels. Its origin is bottom left.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width();
    static int Height();
    static Vec2 Size();

    /// Called by the window. Neither side becomes less than one pixel.
    static void SetSize(int width, int height);
};

}  // namespace engine
