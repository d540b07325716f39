/*
 * Turns patches into canvas vertices, already in clip space, and adds them to the batch under one
 * state. Any part of a patch can be painted, because `VertexAt` derives texture place and gradient
 * from the point's position in the whole box. Colours leave here premultiplied, as the batch's
 * blending expects.
 */
#include "engine/canvas/Brush.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr int Octants = 8;

Color Premultiplied(const Color& color, float alpha) {
    const float cover = color.a * alpha;
    return {color.r * cover, color.g * cover, color.b * cover, cover};
}

/// Where a hand that has gone `share` of the way round meets the rim.
Vec2 RimPoint(const Box2& box, float share) {
    const float angle = share * glm::two_pi<float>();
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the circle out to the rectangle: a share of 0 meets
    // the middle of the top edge, and 0.125 the top right corner.
    return box.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Brush::Brush(CanvasBatch& batch, const CanvasBatch::State& state, const Mat4& toClip, float alpha)
    : _batch(batch), _state(state), _toClip(toClip), _alpha(alpha) {}

bool Brush::Sees(const Box2& box) const {
    // A zero column means that the object is scaled to nothing along that axis.
    if (box.IsEmpty() || _toClip[0] == glm::vec4(0) || _toClip[1] == glm::vec4(0)) return false;
    glm::vec4 reach(-1);  // How far the corners come inside each side of the view.
    for (const Anchor corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        const glm::vec4 clip = _toClip * glm::vec4(box.At(corner), 0, 1);
        // The box is rejected only when all four corners lie beyond the same side, so one that
        // passes just outside a corner of the view may still count as seen.
        reach = glm::max(reach, clip.w + glm::vec4(clip.x, -clip.x, clip.y, -clip.y));
    }
    return glm::all(glm::greaterThan(reach, glm::vec4(0)));
}

float Brush::PixelsPerUnit(Vec2 point) const {
    // The floor keeps the division below finite for points level with the eye or behind it.
    const float depth = std::max((_toClip * glm::vec4(point, 0, 1)).w, 1e-3f);
    const Vec2 halfScreen = Screen::Size() / 2.0f;
    // Clip space is two units across, hence half the screen: a column of length 2/540 on a screen
    // 1080 wide gives 2 pixels per unit.
    return std::max(glm::length(Vec2(_toClip[0]) * halfScreen), glm::length(Vec2(_toClip[1]) * halfScreen)) / depth;
}

void Brush::Paint(const Patch& patch, const Box2& part) const {
    if (part.IsEmpty()) return;
    _batch.Add(_state, {VertexAt(patch, part.min), VertexAt(patch, {part.max.x, part.min.y}), VertexAt(patch, part.max),
                        VertexAt(patch, {part.min.x, part.max.y})});
}

void Brush::PaintSector(const Patch& patch, float share) const {
    const CanvasVertex middle = VertexAt(patch, patch.box.Center());
    // Steps of an eighth put a vertex on every corner it passes. A share of 0.3 makes three
    // triangles, ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < share; from += 1.0f / Octants) {
        const float to = std::min(from + 1.0f / Octants, share);
        _batch.Add(_state,
                   {middle, VertexAt(patch, RimPoint(patch.box, from)), VertexAt(patch, RimPoint(patch.box, to))});
    }
}

void Brush::PaintPlain(Patch patch, const Box2& part) const {
    // A copy, so the changed state does not stick to this brush.
    Brush plain = *this;
    plain._state.isPlain = true;
    patch.shading = Shading::Plain;
    plain.Paint(patch, part);
}

CanvasVertex Brush::VertexAt(const Patch& patch, Vec2 point) const {
    const Vec2 fraction = (point - patch.box.min) / patch.box.Size();
    return {.position = _toClip * glm::vec4(point, 0, 1),
            .local = point - patch.box.Center(),
            .uv = patch.uv.At(fraction),
            .shape = patch.shape,
            .color = Packed(Premultiplied(Mix(patch.bottom, patch.top, Clamp01(fraction.y)), _alpha)),
            .borderColor = Packed(Premultiplied(patch.borderColor, _alpha)),
            .shading = static_cast<float>(patch.shading)};
}

CanvasVertex::PackedColor Packed(const Color& color) {
    // Adding 0.5 makes truncation round to nearest: 0.5 becomes 128.
    return glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

}  // namespace engine
