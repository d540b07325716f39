#pragma once

#include <array>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMask.h"
#include "engine/render/TriangleStream.h"

namespace engine {

/// Draws the models and particles that a camera sees into the bound framebuffer, in at most one call for each pass. It
/// needs a current GL context for all its life.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    void Draw(const Camera& camera, const Light& light);

    /// Of the last frame.
    std::size_t TriangleCount() const { return _list.TriangleCount(); }

private:
    void DrawPass(Pass pass, const Camera& camera, const Light& light);

    DrawList _list;
    std::unique_ptr<ShadowMask> _shadows = std::make_unique<ShadowMask>();
    std::array<Shader, 4> _shaders;  ///< By pass.
    TriangleStream _stream;
    unsigned _shadowTexture = 0;
};

}  // namespace engine
