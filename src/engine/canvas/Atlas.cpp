/*
 * Packs glyphs and rasterized sprites into one texture and remembers where each lies. `Find`
 * answers from its maps or builds a bitmap, which `Add` uploads to the place that `Reserve` gives
 * it. Uploads go to the bound texture, so `Bind` has to come before `Find`. When the space runs
 * out, everything is forgotten and the packing begins again at the corner.
 */
#include "engine/canvas/Atlas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/canvas/Font.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int AtlasSide = 2048;

/// Close enough together that no sprite is shrunk so far that it flickers.
constexpr std::array SpriteSides{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

/// Premultiplied RGBA, top row first, with a clear rim of one texel that keeps the neighbours out.
struct Atlas::Bitmap {
    using Texel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height) : size(width + 2, height + 2), texels(size.x * size.y) {}

    Texel& At(int x, int y) { return texels[(y + 1) * size.x + x + 1]; }

    // Has to stay declared before `texels`, whose length is computed from it.
    glm::ivec2 size;
    std::vector<Texel> texels;
};

Atlas::Atlas(std::function<void()> beforeReuse) : _beforeReuse(std::move(beforeReuse)) {
    glGenTextures(1, &_texture);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, AtlasSide, AtlasSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Atlas::~Atlas() {
    glDeleteTextures(1, &_texture);
}

void Atlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

Atlas::Picture Atlas::Find(const Glyph& glyph) {
    if (const auto known = _glyphs.find(glyph.character); known != _glyphs.end()) return known->second;

    Bitmap bitmap(glyph.width, glyph.height);
    // The distance goes into all four channels; the canvas shader reads it from alpha.
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) bitmap.At(x, y).fill(glyph.distances[y * glyph.width + x]);
    }
    const Picture picture = Add(bitmap);
    return _glyphs[glyph.character] = picture;
}

Atlas::Picture Atlas::Find(const Sprite& sprite, float pixels) {
    // 50 pixels give a side of 64. The search stops one short of the end, so anything above 512
    // gets 768.
    const int side = *std::lower_bound(SpriteSides.begin(), SpriteSides.end() - 1, pixels);
    const std::map<int, Picture>& sizes = _sprites[sprite.FileName()];
    if (const auto known = sizes.find(side); known != sizes.end()) return known->second;

    const Picture picture = Add(Rasterize(sprite, side));
    // Looked up afresh, because `Add` may have cleared `_sprites` and with it the map behind
    // `sizes`.
    return _sprites[sprite.FileName()][side] = picture;
}

Atlas::Bitmap Atlas::Rasterize(const Sprite& sprite, int side) {
    SDL_RWops* file = SDL_RWFromFile(sprite.FileName().c_str(), "rb");
    const Surface surface(file != nullptr ? IMG_LoadSizedSVG_RW(file, side, side) : nullptr, SDL_FreeSurface);
    if (file != nullptr) SDL_RWclose(file);
    if (!surface) {
        Log::Error("{} cannot be drawn: {}", sprite.FileName(), SDL_GetError());
        // Only the rim remains, which yields a picture of size zero. It is stored like any other,
        // so the error is not logged on every draw.
        return {0, 0};
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Red 200 at alpha 128 becomes 100.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(pixel[channel] * pixel[3] / 255); };
            bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), pixel[3]};
        }
    }
    return bitmap;
}

Atlas::Picture Atlas::Add(const Bitmap& bitmap) {
    const glm::ivec2 corner = Reserve(bitmap.size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.texels.data());
    // The rim is left out: a bitmap 10 texels wide at x = 0 is shown from 1/2048 to 9/2048.
    const Vec2 first = Vec2(corner + 1) / Vec2(AtlasSide);
    const Vec2 last = Vec2(corner + bitmap.size - 1) / Vec2(AtlasSide);
    // The rows run from the top down, so the bottom left corner takes the larger v.
    return {{{first.x, last.y}, {last.x, first.y}}, bitmap.size - 2};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // Starts a new shelf above the tallest bitmap of the last one. With the cursor at (2000, 0), a
    // shelf height of 40 and a width of 66, it moves to (0, 40).
    if (_cursor.x + size.x > AtlasSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + size.y > AtlasSide) {
        // Has to run before anything is overwritten, since waiting vertices still point at the old
        // places.
        _beforeReuse();
        _glyphs.clear();
        _sprites.clear();
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

}  // namespace engine
