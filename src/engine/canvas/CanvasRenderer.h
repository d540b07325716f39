#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

/// Draws the canvases into the bound framebuffer, which has the size of the screen. It needs a current GL context for
/// all its life, sets the GL state it needs and leaves blending on and depth writes off.
class CanvasRenderer {
public:
    /// Throws, with a line for the player, when a font is missing.
    CanvasRenderer();
    ~CanvasRenderer();

    /// After the 3D pass, against its depth buffer.
    void DrawWorld(const Mat4& viewProjection);
    void DrawScreen();

private:
    struct Tools;

    std::unique_ptr<Tools> _tools;
};

}  // namespace engine
