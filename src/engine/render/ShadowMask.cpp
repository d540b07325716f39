#include "engine/render/ShadowMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

namespace {

/// Room round the view for the shadows on ground above and below y = 0, in metres.
constexpr float Border = 1.5f;

/// A view towards the horizon gets shadows up to this many times the camera's height away.
constexpr float FarthestReach = 2.6f;

/// The mask's width grows in steps of this factor, so that it stays the same while the camera only travels.
constexpr float WidthStep = 1.15f;

Extent VisibleGround(const Camera& camera) {
    const Vec3 eye = camera.GetTransform().Position();
    const float height = std::max(eye.y, 2.0f);
    Extent ground;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 ray = Normalized(camera.ViewportToWorldPoint(Vec3(corner, 1)) - eye);
        ground.Add(eye + ray * height / std::max(-ray.y, 1 / FarthestReach));
    }
    return ground;
}

std::uint8_t Highest(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
    return std::max(std::max(std::max(a, b), std::max(c, d)), e);
}

}  // namespace

void ShadowMask::Begin(const Camera& camera, Vec3 toSun) {
    const Extent ground = VisibleGround(camera);
    const float needed = std::max(ground.Size().x, ground.Size().z) + 2 * Border;
    const float width = std::pow(WidthStep, std::ceil(std::log(needed) / std::log(WidthStep)));

    // Moving by whole texels keeps the shadows of still things from crawling.
    const float texel = width / Size;
    const Vec3 corner = glm::floor((ground.Center() - width / 2) / texel) * texel;
    const Vec3 slant = toSun / toSun.y;
    _projection[0] = glm::vec4(1 / width, 0, 0, 0);
    _projection[1] = glm::vec4(-slant.x / width, -slant.z / width, 1 / HeightRange, 0);
    _projection[2] = glm::vec4(0, 1 / width, 0, 0);
    _projection[3] = glm::vec4(-corner.x / width, -corner.z / width, -LowestHeight / HeightRange, 1);
    _heights.fill(0);
}

void ShadowMask::Add(const LitMesh::Piece& piece) {
    // In texels from the first one's centre, and in the steps of a stored height.
    const Vec3 scale(Size, Size, 255);
    const glm::mat3 linear{Vec3(_projection[0]) * scale, Vec3(_projection[1]) * scale, Vec3(_projection[2]) * scale};
    const Vec3 origin = Vec3(_projection[3]) * scale - Vec3(0.5f, 0.5f, 0);

    _corners.clear();
    for (const LitVertex& vertex : piece.vertices) _corners.push_back(linear * vertex.position + origin);
    const auto corner = [&](std::size_t index) { return _corners[piece.triangles[index] - piece.firstVertex]; };
    const std::size_t second = piece.isMirrored ? 1 : 2;
    for (std::size_t first = 0; first + 2 < piece.triangles.size(); first += 3) {
        Fill(corner(first), corner(first + second), corner(first + 3 - second));
    }
}

/// Only a triangle that faces the sun, whose corners here run anticlockwise, leaves a mark.
void ShadowMask::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (!(area > 1e-6f)) return;

    // Shifted by one, so that cutting off the fraction rounds down.
    const Vec2 limit(Size);
    const glm::ivec2 low(glm::clamp(Vec2(glm::min(a, glm::min(b, c))) + 1.0f, Vec2(0), limit));
    const glm::ivec2 end(glm::clamp(Vec2(glm::max(a, glm::max(b, c))) + 1.0f, Vec2(0), limit));
    if (low.x >= end.x || low.y >= end.y) return;

    const Vec2 perColumn = Vec2(ac.y, -ab.y) / area;
    const Vec2 perRow = Vec2(-ac.x, ab.x) / area;
    Vec2 rowStart = perColumn * (static_cast<float>(low.x) - a.x) + perRow * (static_cast<float>(low.y) - a.y);
    for (int y = low.y; y < end.y; ++y, rowStart += perRow) {
        std::uint8_t* row = &_heights[Margin + y * Size];
        Vec2 share = rowStart;
        for (int x = low.x; x < end.x; ++x, share += perColumn) {
            const bool isInside = std::min(std::min(share.x, share.y), 1 - share.x - share.y) >= -1e-4f;
            const float height = std::min(std::max(a.z + share.x * ab.z + share.y * ac.z, 0.0f), 255.0f);
            row[x] = std::max(row[x], static_cast<std::uint8_t>(static_cast<int>(height) * isInside));
        }
    }
}

/// Blurs the cover with weights of 1, 3, 4, 3, 1 along rows and then columns, and spreads the heights as far.
const std::uint8_t* ShadowMask::Finish() {
    for (int at = Margin; at < Margin + Area; ++at) {
        const auto height = [&](int offset) { return _heights[at + offset]; };
        const auto cover = [&](int offset) { return std::min<std::uint8_t>(height(offset), 1); };
        _rowCover[at] = cover(-2) + 3 * (cover(-1) + cover(1)) + 4 * cover(0) + cover(2);
        _rowHeights[at] = Highest(height(-2), height(-1), height(0), height(1), height(2));
    }
    for (int texel = 0; texel < Area; ++texel) {
        const auto height = [&](int rows) { return _rowHeights[Margin + texel + rows * Size]; };
        const auto cover = [&](int rows) { return _rowCover[Margin + texel + rows * Size]; };
        const std::uint8_t sum = cover(-2) + 3 * (cover(-1) + cover(1)) + 4 * cover(0) + cover(2);
        _texels[2 * texel] = static_cast<std::uint16_t>(sum * 453) >> 8;  // From 0..144 to 0..255.
        _texels[2 * texel + 1] = Highest(height(-2), height(-1), height(0), height(1), height(2));
    }
    return _texels.data();
}

}  // namespace engine
