#pragma once

#include "engine/canvas/CanvasBatch.h"
#include "engine/core/Color.h"

namespace engine {

/// One panel, sprite or glyph, of which any part can be painted.
struct Patch {
    Shading shading = Shading::Plain;
    Box2 box{};
    Color top{};
    Color bottom{};
    Box2 uv{};
    glm::vec4 shape{0};  ///< See `CanvasVertex`.
    Color borderColor{};
};

/// Paints in the local space of one object.
class Brush {
public:
    Brush(CanvasBatch& batch, const CanvasBatch::State& state, const Mat4& toClip, float alpha);

    bool Sees(const Box2& box) const;

    /// How many pixels a unit covers around a point, along the axis where it is most.
    float PixelsPerUnit(Vec2 point) const;

    void Paint(const Patch& patch, const Box2& part) const;

    /// A clockwise share of the patch, from twelve o'clock.
    void PaintSector(const Patch& patch, float share) const;

    /// Without a shape or a texture, in a call of its own; worth it for a large area.
    void PaintPlain(Patch patch, const Box2& part) const;

private:
    CanvasVertex VertexAt(const Patch& patch, Vec2 point) const;

    CanvasBatch& _batch;
    CanvasBatch::State _state;
    Mat4 _toClip;
    float _alpha;
};

/// For a colour that is premultiplied already.
CanvasVertex::PackedColor Packed(const Color& color);

}  // namespace engine
