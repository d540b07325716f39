/*
 * Turns the solid volumes of a scene into the bytes of one Detour tile, or into none when there is
 * nothing to walk on. `Bake` runs its steps in a fixed order over shared members: boxes are drawn
 * into `_solid`, the open floor on them goes to `_floor`, its outlines become `_polygons` and
 * `_heights`, and `MakeTile` packs those. Round volumes are not drawn; they cut holes in the
 * floor. A step that fails throws through `Require` and ends the bake.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {

namespace {

// Metres.
constexpr float FinestCell = 0.25f;
constexpr float CellHeight = 0.05f;
constexpr float AgentHeight = 1.5f;
constexpr float AgentRadius = 0.5f;
constexpr float HighestStep = 0.3f;
constexpr float LongestEdge = 12;
constexpr float HeightSampleSpacing = 1.5f;
constexpr float HeightTolerance = 0.08f;

constexpr float SteepestGround = 0.7f;    // The y of its normal: about 45 degrees.
constexpr float MostCells = 200'000;      // A larger world gets coarser cells rather than a longer wait.
constexpr float OutlineTolerance = 1.3f;  // Cells.
constexpr int SmallestRegion = 16;        // Cells.
constexpr int SmallestUnmergedRegion = 400;

using Face = std::array<Vec3, 4>;

void Require(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("the navigation mesh could not be baked");
}

int Cells(float length, float cellSize) {
    // Rounds, since a quotient a hair below a whole number would otherwise lose a cell: 0.3 / 0.05
    // is 6, 1.5 / 0.05 is 30.
    return static_cast<int>(std::lround(length / cellSize));
}

/// The side of a box that lies towards `sign` along one of its own axes.
Face FaceOf(const Volume& box, int axis, float sign) {
    constexpr std::array<Vec2, 4> Square{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    Face face;
    for (std::size_t index = 0; index < face.size(); ++index) {
        // All three coordinates start as `sign` and two are overwritten. For axis 1 and sign 1 the
        // corners are (-1,1,-1), (-1,1,1), (1,1,1) and (1,1,-1), in order round the face.
        Vec3 corner(sign);
        corner[(axis + 1) % 3] = Square[index].x;
        corner[(axis + 2) % 3] = Square[index].y;
        face[index] = box.center + box.rotation * (corner * box.halfCore);
    }
    return face;
}

/// Recast's steps, each working on the result of the one before.
class Baker {
public:
    explicit Baker(std::span<const Volume> scenery) : _scenery(scenery) {}

    std::vector<unsigned char> Bake() {
        MakeGrid();
        for (const Volume& volume : _scenery) {
            if (!volume.IsRound()) Rasterize(volume);
        }
        FindFloor();
        MakePolygons();
        return _polygons->npolys > 0 ? MakeTile() : std::vector<unsigned char>();
    }

private:
    void MakeGrid() {
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high = -low;
        for (const Volume& volume : _scenery) {
            low = glm::min(low, volume.center - volume.Reach());
            high = glm::max(high, volume.center + volume.Reach());
        }
        // Heights are rounded up to cells; this way ground at a round height stays within a hair of where it is.
        low.y = std::floor(low.y) - 1 + CellHeight / 50;
        high.y += AgentHeight;

        // 500 by 500 m gives sqrt(250000 / 200000), about 1.12 m a cell; 100 by 100 m gives 0.22
        // and is raised to 0.25.
        _cell = std::max(FinestCell, std::sqrt((high.x - low.x) * (high.z - low.z) / MostCells));
        Require(rcCreateHeightfield(&_context, _solid, Cells(high.x - low.x, _cell) + 1,
                                    Cells(high.z - low.z, _cell) + 1, &low.x, &high.x, _cell, CellHeight));
    }

    void Rasterize(const Volume& box) {
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float sign : {-1.0f, 1.0f}) {
                const float facingUp = axes[axis].y * sign;
                // For an upright box this skips only the bottom; the sides face 0 and are drawn as
                // unwalkable.
                if (facingUp < -SteepestGround) continue;

                // A top tilted by 30 degrees has 0.87 and can be walked on, one tilted by 50 has
                // 0.64 and cannot.
                const unsigned char area = facingUp > SteepestGround ? RC_WALKABLE_AREA : RC_NULL_AREA;
                const Face face = FaceOf(box, axis, sign);
                // Corners 0-1-2 and 0-2-3 together fill the face. Where surfaces in a cell end
                // within `_climb` of each other, the walkable one wins.
                Require(rcRasterizeTriangle(&_context, &face[0].x, &face[1].x, &face[2].x, area, _solid, _climb));
                Require(rcRasterizeTriangle(&_context, &face[0].x, &face[2].x, &face[3].x, area, _solid, _climb));
            }
        }
    }

    void FindFloor() {
        const int height = Cells(AgentHeight, CellHeight);
        // Has to run before the compact field is built, which takes over only walkable spans.
        rcFilterWalkableLowHeightSpans(&_context, height, _solid);
        Require(rcBuildCompactHeightfield(&_context, height, _climb, _solid, *_floor));
        for (const Volume& volume : _scenery) RemoveFloorInside(volume);
        // Comes after the removal, so that agents also keep their distance from what was cut out.
        // At 0.25 m a cell the radius is 2 cells; at 1.12 it rounds to 0 and is raised to 1.
        Require(rcErodeWalkableArea(&_context, std::max(Cells(AgentRadius, _cell), 1), *_floor));
    }

    /// Recast sees only surfaces, and would find a room inside every tall block.
    void RemoveFloorInside(const Volume& volume) {
        const Vec3 reach = volume.Reach();
        // The cut runs from a step below the volume's foot to a step below its top. A 1 m box on
        // ground at 0 clears -0.3 to 0.7: the ground inside goes, the top at 1 stays walkable.
        const Vec3 foot = volume.center - Up * (reach.y + HighestStep);
        const float height = reach.y * 2;
        if (volume.IsRound()) {
            rcMarkCylinderArea(&_context, &foot.x, std::max(reach.x, reach.z), height, RC_NULL_AREA, *_floor);
        } else if (const bool isUpright = (volume.rotation * Up).y > 0.9999f; isUpright && height > HighestStep) {
            const Face outline = FaceOf(volume, 1, 1);
            rcMarkConvexPolyArea(&_context, &outline[0].x, 4, foot.y, foot.y + height, RC_NULL_AREA, *_floor);
        }
    }

    void MakePolygons() {
        const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> outlines(rcAllocContourSet(),
                                                                                  rcFreeContourSet);
        Require(rcBuildDistanceField(&_context, *_floor));
        // With cells of 0.25 m, lone regions under 1 square metre are dropped, and those under 25
        // are merged into neighbours where possible.
        Require(rcBuildRegions(&_context, *_floor, 0, SmallestRegion, SmallestUnmergedRegion));
        Require(rcBuildContours(&_context, *_floor, OutlineTolerance, Cells(LongestEdge, _cell), *outlines));
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, HeightSampleSpacing, HeightTolerance, *_heights));
    }

    std::vector<unsigned char> MakeTile() const {
        // The filter in `NavMesh` passes over polygons without flags.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);

        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyFlags = _polygons->flags;
        params.polyAreas = _polygons->areas;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _heights->meshes;
        params.detailVerts = _heights->verts;
        params.detailVertsCount = _heights->nverts;
        params.detailTris = _heights->tris;
        params.detailTriCount = _heights->ntris;
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        // Detour takes these in metres, where Recast was given cells.
        params.walkableHeight = AgentHeight;
        params.walkableRadius = AgentRadius;
        params.walkableClimb = HighestStep;
        params.cs = _cell;
        params.ch = CellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // Detour allocated the bytes, so `dtFree` must release them once they are copied, even if
        // copying throws.
        const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
        return {data, data + size};
    }

    std::span<const Volume> _scenery;
    float _cell = FinestCell;
    int _climb = Cells(HighestStep, CellHeight);
    rcContext _context{false};
    rcHeightfield _solid;
    std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> _floor{rcAllocCompactHeightfield(),
                                                                                      rcFreeCompactHeightfield};
    std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> _heights{rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail};
};

}  // namespace

std::vector<unsigned char> BakeNavMesh(std::span<const Volume> scenery) {
    return scenery.empty() ? std::vector<unsigned char>() : Baker(scenery).Bake();
}

}  // namespace engine
