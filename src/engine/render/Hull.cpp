/*
 * Collects flat faces over a shared list of points and turns them into triangles with shaded
 * normals. `AddSolid` builds on `AddWalls`, and both end in `AddFace`, which merges corners
 * through `PointAt`. `ToSurface` uses that sharing to find the faces that meet at a point, blends
 * their normals where the bend is gentle, and splits the point into several vertices where it is
 * sharp.
 */
#include "engine/render/Hull.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float SamePointDistance = 1e-4f;
constexpr float LeastArea = 1e-9f;
constexpr float SameNormalCosine = 0.9999f;

/// Positive when the way from `a` over `b` to `c` bends clockwise about `normal`.
float Bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

}  // namespace

void Hull::AddFace(const Loop& corners) {
    Face face{{}, Vec3(0), 0};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const int point = PointAt(corners[index]);
        // A wall whose upper corners meet in one tip has four corners given but three kept, and so
        // becomes a triangle.
        if (std::ranges::find(face.corners, point) == face.corners.end()) face.corners.push_back(point);
        // Sums a fan of triangles from the first corner. Parts that a hollow corner counts too
        // much are subtracted again, since their cross product points the other way.
        face.normal += glm::cross(corners[index] - corners[0], corners[(index + 1) % corners.size()] - corners[0]);
    }
    // This is twice the true area: a unit square gives 2. That does no harm as a weight, but
    // `LeastArea` is measured on the same scale.
    face.area = glm::length(face.normal);
    if (face.corners.size() < 3 || face.area < LeastArea) return;
    face.normal /= face.area;
    _faces.push_back(std::move(face));
}

void Hull::AddWalls(const std::vector<Loop>& loops, bool isClosed) {
    for (std::size_t level = 0; level + 1 < loops.size(); ++level) {
        const Loop& lower = loops[level];
        const Loop& upper = loops[level + 1];
        // An open loop skips the wall from its last corner back to its first: 8 corners make 8
        // walls when closed and 7 when open.
        for (std::size_t index = isClosed ? 0 : 1; index < lower.size(); ++index) {
            const std::size_t before = (index + lower.size() - 1) % lower.size();
            AddFace({lower[before], lower[index], upper[index], upper[before]});
        }
    }
}

void Hull::AddSolid(const std::vector<Loop>& loops) {
    // The loop runs clockwise from above, but the floor is seen from below, so its corners are
    // reversed. Needs at least one loop.
    AddFace(Loop(loops.front().rbegin(), loops.front().rend()));
    AddWalls(loops);
    AddFace(loops.back());
}

Surface Hull::ToSurface(float creaseAngle) const {
    std::vector<std::vector<const Face*>> facesAt(_points.size());
    for (const Face& face : _faces) {
        for (const int point : face.corners) facesAt[point].push_back(&face);
    }

    Surface surface;
    std::vector<std::vector<int>> verticesAt(_points.size());
    // The cap lets a face count as its own neighbour even at a crease angle of 0, where rounding
    // could otherwise leave no normal to normalize.
    const float creaseCosine = std::min(std::cos(glm::radians(creaseAngle)), SameNormalCosine);
    const auto vertexFor = [&](int point, const Face& face) {
        // Weighing by area keeps the broad sides of a bevelled box flat and rounds only its edges.
        Vec3 normal(0);
        for (const Face* other : facesAt[point]) {
            if (glm::dot(other->normal, face.normal) >= creaseCosine) normal += other->normal * other->area;
        }
        normal = glm::normalize(normal);
        // Reuses a vertex of this point if its normal is practically the same. A box at a crease
        // angle of 40 degrees gets three vertices at each of its 8 corners, 24 in all.
        for (const int vertex : verticesAt[point]) {
            if (glm::dot(surface.normals[vertex], normal) >= SameNormalCosine) return vertex;
        }
        surface.vertices.push_back(_points[point]);
        surface.normals.push_back(normal);
        return verticesAt[point].emplace_back(static_cast<int>(surface.vertices.size()) - 1);
    };

    for (const Face& face : _faces) {
        for (const int point : Triangulate(face)) surface.triangles.push_back(vertexFor(point, face));
    }
    return surface;
}

int Hull::PointAt(Vec3 position) {
    const auto isSame = [&](Vec3 point) { return SqrLength(point - position) < SamePointDistance * SamePointDistance; };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(_points, isSame) - _points.begin());
    // The search ends at the size of the list when nothing is near enough, which is also the index
    // the new point gets.
    if (index == _points.size()) _points.push_back(position);
    return static_cast<int>(index);
}

/// Cuts off one corner after another, always the one with the shortest cut: slivers are slow to draw.
std::vector<int> Hull::Triangulate(const Face& face) const {
    std::vector<int> left = face.corners;
    std::vector<int> triangles;
    const auto cornerAt = [&](std::size_t index) { return left[index % left.size()]; };
    const auto cutLength = [&](std::size_t index) {
        const Vec3 a = _points[cornerAt(index)], b = _points[cornerAt(index + 1)], c = _points[cornerAt(index + 2)];
        const auto isInside = [&](int point) {
            const Vec3 p = _points[point];
            // The triangle's own corners don't count, but a point on its edge does, so that no cut
            // runs through another corner.
            return p != a && p != b && p != c && Bend(a, b, p, face.normal) >= 0 && Bend(b, c, p, face.normal) >= 0 &&
                   Bend(c, a, p, face.normal) >= 0;
        };
        const bool isEar = Bend(a, b, c, face.normal) > 0 && std::ranges::none_of(left, isInside);
        // A hollow or straight corner, or one with another corner in its triangle, costs infinity
        // and so loses to any real ear.
        return isEar ? SqrLength(c - a) : INFINITY;
    };

    while (left.size() >= 3) {
        std::vector<float> cuts(left.size());
        for (std::size_t index = 0; index < left.size(); ++index) cuts[index] = cutLength(index);
        // If no corner is an ear, this picks the first, so the loop still shrinks and ends. A face
        // of n corners gives n - 2 triangles.
        const auto best = static_cast<std::size_t>(std::ranges::min_element(cuts) - cuts.begin());
        triangles.insert(triangles.end(), {cornerAt(best), cornerAt(best + 1), cornerAt(best + 2)});
        // Removes the middle corner of the triangle. It must follow the insert, which still looks
        // the corners up in `left`.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((best + 1) % left.size()));
    }
    return triangles;
}

}  // namespace engine
