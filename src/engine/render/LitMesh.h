#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Daylight.h"
#include "engine/render/Extent.h"

namespace engine {

class Mesh;
class ModelRenderer;

/// A vertex as GL gets it: in the world and already lit.
struct LitVertex {
    static std::array<std::uint8_t, 4> Pack(glm::vec4 color) {
        const glm::ivec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
        const auto byte = [&](int channel) { return static_cast<std::uint8_t>(bytes[channel]); };
        return {byte(0), byte(1), byte(2), byte(3)};
    }

    Vec3 position;
    std::array<std::uint8_t, 4> color;  ///< Premultiplied. While dissolving, the alpha is the share that is left.
};

/// The groups in which the world is drawn, in order.
enum class Pass { Solid, Dissolving, Ground, Translucent };

/// A renderer's mesh, moved into the world and lit. The light does not depend on the viewer, so the work is done again
/// only when something changes, and scenery costs nothing from frame to frame.
class LitMesh {
public:
    /// One sub-mesh.
    struct Piece {
        std::span<const LitVertex> vertices;
        std::span<const int> triangles;
        int firstVertex;  ///< The index that `triangles` have for the first of `vertices`.
        bool isMirrored;  ///< Its corners run the other way round.
        Bounds bounds;
        float top;
        Pass pass;
        bool isGround;
        bool hasShadow;
    };

    /// The pieces are good until the mesh is edited or this is called again.
    const std::vector<Piece>& Update(const ModelRenderer& renderer, const Mesh& mesh, const Light& light);

private:
    /// Everything the result depends on.
    struct Inputs {
        bool operator==(const Inputs&) const = default;

        const Mesh* mesh = nullptr;
        std::uint64_t meshRevision = 0;
        Mat4 matrix{1};
        Light light{};
        Color color{};
        Color teamColor{};
        float dissolve = 0;
        bool hasShadow = false;
    };

    void Rebuild();
    Piece LightPiece(std::size_t subMeshIndex, const glm::mat3& forNormals);

    Inputs _inputs;
    bool _hasTeamParts = false;
    std::vector<LitVertex> _vertices;
    std::vector<Piece> _pieces;
};

}  // namespace engine
