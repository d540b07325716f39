#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Triangles with a normal at each vertex.
struct Surface {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<int> triangles;
};

/// The skin of a primitive, collected as flat faces whose corners run clockwise when seen from outside.
class Hull {
public:
    using Loop = std::vector<Vec3>;

    /// Corners that fall together count as one, and a face without an area is left out. It need not be convex.
    void AddFace(const Loop& corners);

    /// Joins loops of equal length, each clockwise from above, from the lowest up.
    void AddWalls(const std::vector<Loop>& loops, bool isClosed = true);

    /// Walls with a floor and a lid.
    void AddSolid(const std::vector<Loop>& loops);

    /// Shades smoothly across every edge that bends by less than `creaseAngle` degrees.
    Surface ToSurface(float creaseAngle) const;

private:
    struct Face {
        std::vector<int> corners;
        Vec3 normal;
        float area;
    };

    int PointAt(Vec3 position);
    std::vector<int> Triangulate(const Face& face) const;

    std::vector<Vec3> _points;
    std::vector<Face> _faces;
};

}  // namespace engine
