/*
 * Casts a fan of rays each frame and turns their ends into a slab mesh in the object's own space.
 * `CastRay` yields the ends from left to right, `VerticesAround` lays them out as an upper and a
 * lower rim, and `SlabTriangles` indexes that same layout, so the last two must change together.
 * While the number of rays stays the same only the vertices are replaced; otherwise
 * `RegenerateMesh` builds a new mesh.
 */
#include "game/combat/visuals/ConeVision.h"

#include <cstddef>
#include <utility>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshHolder.h"

namespace game {
namespace {

/// For a slab of `n` rays: first the top and the bottom, then the outer wall, then the two ends.
std::vector<int> SlabTriangles(int n) {
    // With 3 rays, vertex 0 is the top centre, 1 to 3 the upper rim, 4 to 6 the lower rim
    // backwards and 7 the bottom centre. Ray 0 thus owns vertices 1 and 6, ray 2 owns 3 and 4.
    const int top = 0;
    const int bottom = 2 * n + 1;
    const auto upper = [](int ray) { return 1 + ray; };
    const auto lower = [n](int ray) { return 2 * n - ray; };

    std::vector<int> indices;
    const auto add = [&](int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); };
    for (int ray = 0; ray < n - 1; ++ray) {
        add(top, upper(ray), upper(ray + 1));
        add(bottom, lower(ray + 1), lower(ray));
    }
    for (int ray = 0; ray < n - 1; ++ray) {
        add(upper(ray), lower(ray), upper(ray + 1));
        add(upper(ray + 1), lower(ray), lower(ray + 1));
    }
    add(top, lower(0), upper(0));
    add(top, bottom, lower(0));
    add(upper(n - 1), lower(n - 1), top);
    add(top, lower(n - 1), bottom);
    return indices;
}

}  // namespace

void ConeVision::Describe(engine::Fields& fields) {
    fields.Optional("visionDistance", visionDistance);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("raycastMask", raycastMask);
    fields.Required("meshFilter", meshFilter);
    fields.Optional("raycastCount", raycastCount);
    fields.Optional("meshHeight", meshHeight);
}

void ConeVision::Check(engine::Mistakes& mistakes) const {
    if (raycastCount < 1) mistakes.Add(Source(), "raycastCount must be at least 1");
}

void ConeVision::CalculateVision() {
    // `Check` reports such a count, but the component may still get a frame with it.
    if (raycastCount < 1) return;
    std::vector<engine::Vec3> points;
    points.reserve(raycastCount);
    for (int index = 0; index < raycastCount; ++index) points.push_back(CastRay(index));

    engine::Mesh& mesh = meshFilter->GetMesh();
    // Each ray gives two vertices and the centres two more, so 10 rays need 22. A match means that
    // the old triangles still fit.
    if (mesh.Vertices().size() != 2 * points.size() + 2) return RegenerateMesh(points);
    mesh.SetVertices(VerticesAround(points));
    mesh.RecalculateNormals();
}

// Needs at least one point: with none, the unsigned `faceIndices` would wrap around.
void ConeVision::RegenerateMesh(const std::vector<engine::Vec3>& points) {
    const std::vector<engine::SubMesh>& old = meshFilter->GetMesh().SubMeshes();
    const engine::Material material = old.empty() ? engine::Material() : old.front().material;
    // Top and bottom take two triangles for each gap between rays: 10 rays have 9 gaps, hence 54
    // indices. The walls take the remaining 66 of 120.
    const std::size_t faceIndices = 6 * points.size() - 6;

    engine::Mesh mesh(fmt::format("Vision_{}", points.size()));
    mesh.SetVertices(VerticesAround(points));
    mesh.SetTriangles(SlabTriangles(static_cast<int>(points.size())));
    mesh.SetSubMeshes({{0, faceIndices, material}, {faceIndices, mesh.Triangles().size() - faceIndices, material}});
    mesh.RecalculateNormals();
    meshFilter->SetMesh(std::move(mesh));
}

engine::Vec3 ConeVision::CastRay(int index) const {
    const engine::Transform& eye = GetTransform();
    // Each ray runs through the middle of its slice. With 10 rays over 90 degrees they go from
    // -40.5 to 40.5 in steps of 9, so none lies on the very edge.
    const float angle = ((static_cast<float>(index) + 0.5f) / static_cast<float>(raycastCount) - 0.5f) * fieldOfView;
    const engine::Vec3 localDirection = engine::AngleAxis(angle, engine::Up) * engine::Forward;
    const auto hit =
        engine::Physics::Raycast(eye.Position(), eye.Rotation() * localDirection, visionDistance, raycastMask);
    return hit ? eye.ToLocal(hit->point) : localDirection * visionDistance;
}

std::vector<engine::Vec3> ConeVision::VerticesAround(const std::vector<engine::Vec3>& points) const {
    const engine::Vec3 half(0, meshHeight / 2, 0);
    std::vector<engine::Vec3> vertices{half};
    vertices.reserve(2 * points.size() + 2);
    for (const engine::Vec3& point : points) vertices.push_back(point + half);
    // Backwards, as `lower` in `SlabTriangles` expects.
    for (auto point = points.rbegin(); point != points.rend(); ++point) vertices.push_back(*point - half);
    vertices.push_back(-half);
    return vertices;
}

}  // namespace game
