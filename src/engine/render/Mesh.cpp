#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Box.h"

namespace engine {

namespace {

void RequireVertices(const std::vector<int>& indices, std::size_t vertexCount) {
    const auto hasVertex = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; };
    if (!std::ranges::all_of(indices, hasVertex)) throw std::out_of_range("a triangle of the mesh has no vertex");
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    if (vertices.size() < _vertices.size()) RequireVertices(_triangles, vertices.size());
    _vertices = std::move(vertices);
    _normals.resize(_vertices.size(), Up);
    _bounds = Box::Around(_vertices).ToBounds();
    ++_revision;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    _normals.resize(_vertices.size(), Up);
    ++_revision;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_vertices.size());
    for (std::size_t first = 0; first + 2 < _triangles.size(); first += 3) {
        const int* corners = &_triangles[first];
        const Vec3 origin = _vertices[corners[0]];
        const Vec3 face = glm::cross(_vertices[corners[1]] - origin, _vertices[corners[2]] - origin);
        for (int corner = 0; corner < 3; ++corner) normals[corners[corner]] += face;
    }
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : Up;
    SetNormals(std::move(normals));
}

void Mesh::SetTriangles(std::vector<int> indices) {
    RequireVertices(indices, _vertices.size());
    _triangles = std::move(indices);
    _subMeshes = {{0, _triangles.size()}};
    ++_revision;
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (const SubMesh& subMesh : subMeshes) {
        if (subMesh.firstIndex > _triangles.size() || subMesh.indexCount > _triangles.size() - subMesh.firstIndex) {
            throw std::out_of_range("a sub-mesh reaches past the indices of its mesh");
        }
    }
    _subMeshes = std::move(subMeshes);
    ++_revision;
}

}  // namespace engine
