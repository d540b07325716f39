#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/canvas/Box2.h"
#include "engine/render/Shader.h"
#include "engine/render/TriangleStream.h"

namespace engine {

/// How the pixels of a canvas polygon get their colour.
enum class Shading { Plain, Panel, Sprite, Glyph };

struct CanvasVertex {
    using PackedColor = glm::vec<4, std::uint8_t>;  ///< Premultiplied.

    glm::vec4 position{0};  ///< In clip space.
    Vec2 local{0};          ///< In canvas units from the middle of the shape.
    Vec2 uv{0};

    /// A panel's half width, half height, corner radius and border. For a glyph: the distance that its field spans, and
    /// how far beyond its edge it is drawn.
    glm::vec4 shape{0};

    PackedColor color{0};
    PackedColor borderColor{0};
    float shading = 0;
};

/// Gathers the polygons of the canvases and draws them in as few calls as their state allows.
class CanvasBatch {
public:
    CanvasBatch();

    /// What the polygons of one call have in common.
    struct State {
        bool testsDepth = false;
        bool isPlain = false;        ///< Everything is `Shading::Plain`, which is much cheaper by itself.
        std::optional<Box2> clip{};  ///< In pixels.

        bool operator==(const State&) const = default;
    };

    /// A convex polygon.
    void Add(const State& state, std::initializer_list<CanvasVertex> corners);

    /// Draws what was gathered, with the bound texture.
    void Flush();

private:
    void ApplyState() const;

    Shader _fullShader;
    Shader _plainShader;
    TriangleStream _stream;

    State _state;
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
