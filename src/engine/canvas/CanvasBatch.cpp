/*
 * Gathers triangles that share a state and draws them in one call. `Add` flushes by itself only
 * when the state changes, so the last triangles wait until someone calls `Flush`. Draw order is
 * the order of adding, since depth is never written.
 */
#include "engine/canvas/CanvasBatch.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/Screen.h"

namespace engine {

namespace {

// Positions arrive in clip space and pass straight through. For a panel, `shape` holds half the
// size in xy, the corner radius in z and the border width in w; for a glyph, x scales the stored
// distance, y moves the edge outwards and w is again the border. The flat outputs are not
// interpolated, so all corners of a triangle should carry the same values.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 localAndUv;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 borderColor;
layout(location = 5) in float shading;
out vec4 vLocalAndUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vBorderColor;
flat out float vShading;

void main() {
    gl_Position = position;
    vLocalAndUv = localAndUv;
    vColor = color;
    vShape = shape;
    vBorderColor = borderColor;
    vShading = shading;
})";

// Panels and glyphs are both cut out by their distance from an edge, which keeps them sharp at any scale.
constexpr std::string_view FullSource = R"(
const float Panel = 1.0, Sprite = 2.0, Glyph = 3.0;
uniform sampler2D atlas;
in vec4 vLocalAndUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vBorderColor;
flat in float vShading;
out vec4 result;

void main() {
    vec2 local = vLocalAndUv.xy;
    vec4 texel = textureLod(atlas, vLocalAndUv.zw, 0.0);
    vec4 slopes = vec4(dFdx(local), dFdy(local));
    float pixelsPerUnit = inversesqrt(dot(slopes, slopes) * 0.5 + 1e-12);

    vec2 corner = abs(local) - vShape.xy + vShape.z;
    float toPanel = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    float toGlyph = (128.0 / 255.0 - texel.a) * vShape.x - vShape.y;
    float outside = vShading == Glyph ? toGlyph : toPanel;
    float cover = clamp(0.5 - outside * pixelsPerUnit, 0.0, 1.0);
    float inner = clamp(0.5 - (outside + vShape.w) * pixelsPerUnit, 0.0, 1.0);

    vec4 cutOut = vColor * inner + vBorderColor * (cover - inner);
    result = vShading == Sprite ? texel * vColor : vShading < Panel ? vColor : cutOut;
})";

// Reads neither the atlas nor any distance, which makes each pixel cheap.
constexpr std::string_view PlainSource = R"(
in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
})";

}  // namespace

// The entries follow the attribute locations in `VertexSource`. The second one reads four floats
// from `local` on, so `uv` has to come right after it in the vertex.
CanvasBatch::CanvasBatch()
    : _fullShader(VertexSource, FullSource),
      _plainShader(VertexSource, PlainSource),
      _stream(sizeof(CanvasVertex), {{offsetof(CanvasVertex, position), 4},
                                     {offsetof(CanvasVertex, local), 4},
                                     {offsetof(CanvasVertex, shape), 4},
                                     {offsetof(CanvasVertex, color), 4, TriangleStream::Format::Color},
                                     {offsetof(CanvasVertex, borderColor), 4, TriangleStream::Format::Color},
                                     {offsetof(CanvasVertex, shading), 1}}) {}

void CanvasBatch::Add(const State& state, std::initializer_list<CanvasVertex> corners) {
    if (state != _state) {
        // Has to precede the assignment: the waiting triangles belong to the old state.
        Flush();
        _state = state;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners);
    // Makes a fan around the first corner. Four corners starting at vertex 4 give the triangles 4,
    // 5, 6 and 4, 6, 7.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.insert(_indices.end(), {first, last - 1, last});
    }
}

void CanvasBatch::Flush() {
    if (_indices.empty()) return;
    ApplyState();
    _stream.Draw(std::as_bytes(std::span(_vertices)), _indices);
    // Keeps this clip from cutting whatever is drawn next, including a batch without a clip, for
    // which `ApplyState` does not touch the scissor.
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
    _indices.clear();
}

void CanvasBatch::ApplyState() const {
    (_state.isPlain ? _plainShader : _fullShader).Use();
    glEnable(GL_BLEND);
    // The source factor is one because the colours already contain their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads run anticlockwise and sectors clockwise, so culling would drop one of them.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    (_state.testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    if (!_state.clip) return;

    const glm::ivec2 low = glm::clamp(_state.clip->min, Vec2(0), Screen::Size());
    // Clamping from `low` upwards keeps the size from going negative, which `glScissor` rejects. A
    // clip from x = -50 to -10 becomes 0 wide and hides everything.
    const glm::ivec2 high = glm::clamp(_state.clip->max, Vec2(low), Screen::Size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace engine
