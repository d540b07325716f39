#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Extent.h"

namespace engine {

/// How a piece of a mesh looks.
struct Material {
    Color color{};
    std::optional<Color> bottomColor{};  ///< What `color` shades into towards the lowest point.
    float glow = 0;                      ///< 0 is lit by sun and sky, 1 keeps its own colour.
    float gloss = 0;                     ///< The strength of the sun's highlight.
    bool isTeam = false;                 ///< Its colour is multiplied by the renderer's tint.
    bool isGround = false;               ///< Shadows fall on it, and it throws none.
    bool hasShadow = true;
};

/// A run of a mesh's indices with one material.
struct SubMesh {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Material material{};
};

/// The vertices that one sub-mesh uses.
struct VertexRun {
    int first = 0;
    int count = 0;
    Extent extent{};
};

/// Triangles, each seen from the side on which its corners run clockwise.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    const std::vector<Vec3>& Vertices() const { return _vertices; }

    /// The normals stay as they are until they are recalculated.
    void SetVertices(std::vector<Vec3> vertices);

    const std::vector<Vec3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vec3> normals);

    /// Gives each vertex the mean direction of the triangles that share it.
    void RecalculateNormals();

    /// Three indices for each triangle.
    const std::vector<int>& Triangles() const { return _triangles; }

    /// Makes them all one sub-mesh. Throws when an index has no vertex.
    void SetTriangles(std::vector<int> indices);

    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }

    /// Throws when one reaches past the indices.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);

    /// One for each sub-mesh.
    const std::vector<VertexRun>& VertexRuns() const { return _vertexRuns; }

    /// Always follows the vertices.
    const Bounds& GetBounds() const { return _bounds; }

    /// Changes with every edit. No two different meshes have the same.
    std::uint64_t Revision() const { return _revision; }

private:
    void NoteEdit();

    std::string _name;
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;  ///< Always as many as there are vertices.
    std::vector<int> _triangles;
    std::vector<SubMesh> _subMeshes;
    std::vector<VertexRun> _vertexRuns;
    Bounds _bounds;
    std::uint64_t _revision = 0;
};

}  // namespace engine
