#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// Where agents can walk, as Detour's polygons, and the finding of paths over them.
class NavMesh {
public:
    using Polygon = std::uint32_t;

    /// A point of the mesh and the polygon it lies on.
    struct Spot {
        Polygon polygon;
        Vec3 point;
    };

    /// The polygons that a path crosses, and where it ends.
    struct Corridor {
        std::vector<Polygon> polygons;
        Vec3 end;
    };

    /// `tile` is what `BakeNavMesh` made, and not empty.
    explicit NavMesh(std::vector<unsigned char> tile);
    ~NavMesh();

    Spot Nearest(Vec3 point) const { return Nearest(point, AnyIsland); }

    /// Leads to the point nearest to `destination` that can be reached from `start`.
    Corridor FindCorridor(const Spot& start, Vec3 destination) const;

    /// The corners of the shortest way through a corridor, `start` and its end included.
    std::vector<Vec3> Corners(Vec3 start, const Corridor& corridor) const;

    // For the crowd.
    dtNavMesh& Detour() const { return *_mesh; }
    dtNavMeshQuery& Query() const { return *_query; }

private:
    static constexpr int AnyIsland = -1;

    void FindIslands();
    int IslandOf(Polygon polygon) const;
    Spot Nearest(Vec3 point, int island) const;

    std::vector<unsigned char> _tile;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    Polygon _firstPolygon = 0;  ///< The others follow it without gaps.
    std::vector<int> _islands;  ///< By polygon: the same number for all that can be reached from each other.
};

}  // namespace engine
