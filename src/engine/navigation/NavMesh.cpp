/*
 * Loads a baked tile into Detour and answers where the nearest walkable point is and which
 * polygons lead to a goal. On loading, `FindIslands` numbers the connected parts of the mesh;
 * `FindCorridor` then has `Nearest` look for the goal only on the island of its start, so that a
 * way there exists. `Corners` turns the polygons found into points to walk between.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include <DetourNavMeshQuery.h>

namespace engine {

namespace {

constexpr int MostSearchNodes = 8192;
constexpr int LongestCorridor = 255;  // What an agent of the crowd has room for.
constexpr float QuickSearchRadius = 2;

// A default filter admits polygons that have some flag set; the baker gives them flag 1.
const dtQueryFilter Everywhere;

}  // namespace

NavMesh::NavMesh(std::vector<unsigned char> tile)
    : _tile(std::move(tile)), _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    // Flag 0 leaves the bytes in the ownership of `_tile`, which Detour keeps pointing into and
    // which therefore must not change.
    if (dtStatusFailed(_mesh->init(_tile.data(), static_cast<int>(_tile.size()), 0)) ||
        dtStatusFailed(_query->init(_mesh.get(), MostSearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be loaded");
    }
    FindIslands();
}

NavMesh::~NavMesh() = default;

NavMesh::Corridor NavMesh::FindCorridor(const Spot& start, Vec3 destination) const {
    const Spot end = Nearest(destination, IslandOf(start.polygon));
    std::array<Polygon, LongestCorridor> polygons;
    int count = 0;
    _query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &Everywhere, polygons.data(), &count,
                     LongestCorridor);
    if (count == 0) return {{start.polygon}, start.point};

    // A very long path is cut short, and then ends on the last polygon that fitted.
    Corridor corridor{{polygons.begin(), polygons.begin() + count}, end.point};
    _query->closestPointOnPoly(corridor.polygons.back(), &end.point.x, &corridor.end.x, nullptr);
    return corridor;
}

std::vector<Vec3> NavMesh::Corners(Vec3 start, const Corridor& corridor) const {
    const auto length = static_cast<int>(corridor.polygons.size());
    std::vector<Vec3> corners(corridor.polygons.size() + 2);
    int count = 0;
    _query->findStraightPath(&start.x, &corridor.end.x, corridor.polygons.data(), length, &corners[0].x, nullptr,
                             nullptr, &count, length + 2);
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

void NavMesh::FindIslands() {
    // The whole mesh is one tile. `as_const` picks the public overload of `getTile`.
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    _firstPolygon = _mesh->getPolyRefBase(&tile);
    _islands.assign(static_cast<std::size_t>(tile.header->polyCount), AnyIsland);

    for (std::size_t seed = 0; seed < _islands.size(); ++seed) {
        std::vector<std::size_t> open{seed};
        while (!open.empty()) {
            const std::size_t index = open.back();
            open.pop_back();
            // A polygon can be pushed by several neighbours before it is numbered. With 0 and 1
            // linked and 2 apart, the numbers become 0, 0, 2.
            if (_islands[index] != AnyIsland) continue;
            _islands[index] = static_cast<int>(seed);
            for (auto link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                open.push_back(tile.links[link].ref - _firstPolygon);
            }
        }
    }
}

int NavMesh::IslandOf(Polygon polygon) const {
    // `at` throws for a polygon of 0 as well, since the subtraction wraps round to a huge index.
    return _islands.at(polygon - _firstPolygon);
}

NavMesh::Spot NavMesh::Nearest(Vec3 point, int island) const {
    const auto isOnIsland = [&](Polygon polygon) { return island == AnyIsland || IslandOf(polygon) == island; };

    Spot nearest{0, point};
    const Vec3 extents(QuickSearchRadius);
    _query->findNearestPoly(&point.x, &extents.x, &Everywhere, &nearest.polygon, &nearest.point.x);
    // Anything outside the search box is farther than its half side, so an answer within that
    // radius cannot be beaten from out there; one in a corner of the box could be.
    const bool isFound = nearest.polygon != 0 && glm::distance(point, nearest.point) <= QuickSearchRadius;
    if (isFound && isOnIsland(nearest.polygon)) return nearest;

    // Detour's own answer to an unreachable goal is the polygon with the nearest edge middle, which can be far off.
    float least = std::numeric_limits<float>::infinity();
    for (Polygon polygon = _firstPolygon; polygon < _firstPolygon + _islands.size(); ++polygon) {
        if (!isOnIsland(polygon)) continue;
        Vec3 closest;
        _query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        if (const float distance = SqrLength(closest - point); distance < least) {
            least = distance;
            nearest = {polygon, closest};
        }
    }
    return nearest;
}

}  // namespace engine
