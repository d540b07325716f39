#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Color.h"

namespace engine {

/// The markup of a `Text`: `<#RRGGBBAA>` and `</color>`, `<sprite name="X">`, `<br>`, and `<lt>` for a "<". Anything
/// else is shown as it stands, and a stray `</color>` is ignored.
class RichText {
public:
    /// One character, line break or inline sprite.
    struct Symbol {
        char32_t character = 0;  ///< 0 for a sprite.
        std::string spriteName{};
        std::optional<Color> color{};  ///< None outside colour tags.
    };

    /// Makes outside text, such as the player's name, show literally.
    static std::string Escape(std::string_view text);

    /// The characters that a player reads, without tags and sprites.
    static std::string Plain(std::string_view markup);

    static std::vector<Symbol> Parse(std::string_view markup);

    /// Reports every inline sprite of an authored text that the content does not have.
    static void Check(std::string_view markup, const Location& where, Mistakes& mistakes);
};

}  // namespace engine
