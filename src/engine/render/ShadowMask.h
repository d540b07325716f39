#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LitMesh.h"

namespace engine {

class Camera;

/// The shadows in view, as the sun throws them on the plane y = 0. Each texel tells how much of it is covered and how
/// high the cover is, so that ground at any height gets a soft shadow from one texture read. It is painted on the
/// processor: a second pass through a software GL would cost as much as the picture itself.
class ShadowMask {
public:
    static constexpr int Size = 384;

    /// The heights that a texel can tell apart.
    static constexpr float LowestHeight = -3;
    static constexpr float HeightRange = 16;

    /// Empties the mask and lays it under what the camera sees.
    void Begin(const Camera& camera, Vec3 toSun);

    void Add(const LitMesh::Piece& piece);

    /// Softens the edges and gives two bytes for each texel: the cover and its height.
    const std::uint8_t* Finish();

    /// From the world to the mask: x and y from 0 to 1 across it, z from 0 to 1 over the range of heights.
    const Mat4& Projection() const { return _projection; }

private:
    /// The blur reads this far beyond both ends.
    static constexpr int Margin = 2 * Size;
    static constexpr int Area = Size * Size;

    using Plane = std::array<std::uint8_t, Margin + Area + Margin>;

    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 _projection{1};
    std::vector<Vec3> _corners;
    Plane _heights{};
    Plane _rowCover{};
    Plane _rowHeights{};
    std::array<std::uint8_t, 2 * Area> _texels{};
};

}  // namespace engine
