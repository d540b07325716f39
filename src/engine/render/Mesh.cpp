/*
 * Stores a mesh's geometry and derives what others read from it. SetVertices, SetTriangles and
 * SetSubMeshes check the indices before they store anything, so a throw leaves the mesh as it was.
 * Each edit ends in NoteEdit, which takes a new revision and works out the bounds and vertex runs
 * again. Set vertices before the triangles that use them and sub-meshes last, because SetTriangles
 * replaces them with a single one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/Global.h"

namespace engine {

namespace {

Global<std::uint64_t> lastRevision;

void RequireVertices(const std::vector<int>& indices, std::size_t vertexCount) {
    const auto hasVertex = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; };
    if (!std::ranges::all_of(indices, hasVertex)) throw std::out_of_range("a triangle of the mesh has no vertex");
}

VertexRun RunOf(std::span<const int> indices, std::span<const Vec3> vertices) {
    if (indices.empty()) return {};
    const auto [first, last] = std::ranges::minmax(indices);
    // Counts the unused vertices in between too: indices 4, 9 and 6 give first 4 and count 6.
    const int count = last - first + 1;
    return {first, count, Extent::Around(vertices.subspan(first, count))};
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // Only a shorter list can leave an existing index without its vertex.
    if (vertices.size() < _vertices.size()) RequireVertices(_triangles, vertices.size());
    _vertices = std::move(vertices);
    _normals.resize(_vertices.size(), Up);
    NoteEdit();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    _normals.resize(_vertices.size(), Up);
    NoteEdit();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_vertices.size());
    for (std::size_t first = 0; first + 2 < _triangles.size(); first += 3) {
        const int* corners = &_triangles[first];
        const Vec3 origin = _vertices[corners[0]];
        // Left at its full length, twice the triangle's area, so larger triangles weigh more in
        // the sum.
        const Vec3 face = glm::cross(_vertices[corners[1]] - origin, _vertices[corners[2]] - origin);
        for (int corner = 0; corner < 3; ++corner) normals[corners[corner]] += face;
    }
    // A vertex without a triangle, or only in triangles without area, has no direction to
    // normalize.
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : Up;
    SetNormals(std::move(normals));
}

void Mesh::SetTriangles(std::vector<int> indices) {
    RequireVertices(indices, _vertices.size());
    _triangles = std::move(indices);
    _subMeshes = {{0, _triangles.size()}};
    NoteEdit();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (const SubMesh& subMesh : subMeshes) {
        // Subtracting keeps a huge count from wrapping round: of 12 indices, first 6 with count 7
        // fails, as 7 > 6.
        if (subMesh.firstIndex > _triangles.size() || subMesh.indexCount > _triangles.size() - subMesh.firstIndex) {
            throw std::out_of_range("a sub-mesh reaches past the indices of its mesh");
        }
    }
    _subMeshes = std::move(subMeshes);
    NoteEdit();
}

void Mesh::NoteEdit() {
    _revision = ++*lastRevision;
    _bounds = Extent::Around(_vertices).ToBounds();
    _vertexRuns.clear();
    for (const SubMesh& subMesh : _subMeshes) {
        _vertexRuns.push_back(RunOf(std::span(_triangles).subspan(subMesh.firstIndex, subMesh.indexCount), _vertices));
    }
}

}  // namespace engine
