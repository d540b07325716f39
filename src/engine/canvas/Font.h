#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/Box2.h"

namespace engine {

/// A character's shape as a field of distances, from which it can be drawn sharp and outlined at any size.
struct Glyph {
    /// How far the field reaches beyond the character's edge, as a part of the font size.
    static constexpr float Reach = 1.0f / 6;

    char32_t character = 0;
    float advance = 0;  ///< In font sizes.
    Box2 box;           ///< What the field covers, in font sizes from the pen on the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> distances;  ///< Top row first; 128 is the edge, and more is inside.
};

/// The game's one typeface: a bold, round Latin font, with a Chinese one behind it.
class Font {
public:
    /// Loaded on first use. Throws, with a line for the player, when a font is not installed.
    static Font& Shared();

    Font();
    ~Font();

    /// A character that neither font has shows as a question mark.
    const Glyph& GlyphOf(char32_t character);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
