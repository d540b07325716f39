#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/EdgeGovernor.h"
#include "engine/render/Picture.h"

namespace engine {

/// Draws whole frames into the window's framebuffer: the world as the main camera sees it, the canvases in the world,
/// and those on the screen. It needs a current GL context for all its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void Draw(Edges edges = Edges::Smooth);

    /// What was drawn last.
    Picture ReadBack() const;

    /// Waits until GL has done all it was asked, for measuring.
    void Finish() const;

    /// Those of the world in the last frame.
    std::size_t TriangleCount() const;

private:
    struct Stages;

    std::unique_ptr<Stages> _stages;
};

}  // namespace engine
