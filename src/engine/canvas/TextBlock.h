#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/Box2.h"
#include "engine/core/Color.h"

namespace engine {

class Sprite;
struct Glyph;

/// A rich text set in lines within a rectangle.
struct TextBlock {
    struct Format {
        Vec2 room;
        float fontSize;
        Anchor alignment;
        bool wraps;
    };

    /// A glyph or an inline sprite.
    struct Piece {
        const Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        std::optional<Color> color{};
        Box2 box{};  ///< From the bottom left of the room.
    };

    /// Shrinks the text until it fits. What does not fit even at the smallest readable size ends in an ellipsis.
    static TextBlock Fit(std::string_view markup, const Format& format);

    std::vector<Piece> pieces;
    float fontSize = 0;  ///< After shrinking.
    Box2 bounds;         ///< Of the lines, from the bottom left of the room.
};

}  // namespace engine
