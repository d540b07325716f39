/*
 * Splits markup into symbols for characters, line breaks and inline sprites in one pass from left
 * to right. The parser tries a tag at each position and otherwise takes one character, so
 * malformed tags come out as text. Open colours sit on a stack whose top goes to each new
 * character.
 */
#include "engine/canvas/RichText.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/Utf8.h"
#include "engine/content/Mistakes.h"

namespace engine {

namespace {

constexpr std::string_view LessThanTag = "<lt>";
constexpr std::string_view SpriteTagStart = "<sprite name=\"";
constexpr std::string_view SpriteTagEnd = "\">";

class Parser {
public:
    std::vector<RichText::Symbol> Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::string_view tag = TagAtStartOf(markup);
            if (!tag.empty() && TryApply(tag)) {
                markup.remove_prefix(tag.size());
            } else {
                Add(TakeCharacter(markup));
            }
        }
        // The symbols are moved out, so a parser serves for one text only.
        return std::move(_symbols);
    }

private:
    static std::string_view TagAtStartOf(std::string_view markup) {
        if (markup.front() != '<') return {};
        // Whichever bracket comes next decides: if another "<" comes before a ">", the first one
        // is plain text and the later one still gets its chance as a tag.
        const std::size_t end = markup.find_first_of("<>", 1);
        return end != std::string_view::npos && markup[end] == '>' ? markup.substr(0, end + 1) : std::string_view();
    }

    bool TryApply(std::string_view tag) {
        if (tag == "<br>") {
            Add('\n');
        } else if (tag == LessThanTag) {
            Add('<');
        } else if (tag == "</color>") {
            // Closing a colour returns to the one around it, so colours can be nested.
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto color = Color::FromHex(tag.substr(1, tag.size() - 2))) {
            // Strips the two brackets before reading the colour. The shortest possible tag is two
            // characters long, so the length cannot wrap below zero.
            _colors.push_back(*color);
        } else if (tag.starts_with(SpriteTagStart) && tag.substr(SpriteTagStart.size()).ends_with(SpriteTagEnd)) {
            // The ending was looked for only behind the start, so a single quote cannot count as
            // both the opening and the closing one, and both removals stay within the tag.
            tag.remove_prefix(SpriteTagStart.size());
            tag.remove_suffix(SpriteTagEnd.size());
            _symbols.push_back({.spriteName = std::string(tag)});
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t character) {
        // Drops tabs, carriage returns and other control characters. A zero must not get through,
        // because it marks a symbol as a sprite.
        if (character < ' ' && character != '\n') return;
        _symbols.push_back({.character = character});
        if (!_colors.empty()) _symbols.back().color = _colors.back();
    }

    std::vector<RichText::Symbol> _symbols;
    std::vector<Color> _colors;
};

}  // namespace

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    // Working byte by byte is enough, since in UTF-8 the byte of "<" never occurs inside a longer
    // character.
    for (const char byte : text) escaped += byte == '<' ? LessThanTag : std::string_view(&byte, 1);
    return escaped;
}

std::string RichText::Plain(std::string_view markup) {
    std::string plain;
    for (const Symbol& symbol : Parse(markup)) {
        if (symbol.character != 0) AppendCharacter(plain, symbol.character);
    }
    return plain;
}

std::vector<RichText::Symbol> RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

void RichText::Check(std::string_view markup, const Location& where, Mistakes& mistakes) {
    for (const Symbol& symbol : Parse(markup)) {
        if (symbol.character == 0 && Sprite::Named(symbol.spriteName) == nullptr) {
            mistakes.Add(where, "there is no icon for the inline sprite \"{}\"", symbol.spriteName);
        }
    }
}

}  // namespace engine
