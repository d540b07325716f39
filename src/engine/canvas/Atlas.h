#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/Box2.h"

namespace engine {

class Sprite;
struct Glyph;

/// The one texture that holds every glyph and sprite in use, so that a canvas can be drawn in one call.
class Atlas {
public:
    /// A full atlas starts afresh; `beforeReuse` has to draw whatever still relies on the old content.
    explicit Atlas(std::function<void()> beforeReuse);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    struct Picture {
        Box2 uv;       ///< `min` belongs to the picture's bottom left corner.
        Vec2 size{0};  ///< In texels; zero for a file that cannot be read.
    };

    void Bind() const;

    Picture Find(const Glyph& glyph);

    /// The sprite, rendered so that its longer side has at least `pixels` texels.
    Picture Find(const Sprite& sprite, float pixels);

private:
    struct Bitmap;

    static Bitmap Rasterize(const Sprite& sprite, int side);

    Picture Add(const Bitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::function<void()> _beforeReuse;
    unsigned _texture = 0;
    std::unordered_map<char32_t, Picture> _glyphs;
    std::unordered_map<std::string, std::map<int, Picture>> _sprites;  ///< By file and by the length of the side.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace engine
