/*
 * Lays out rich text in a rectangle, shrinking the font until it fits and cutting the text off
 * with an ellipsis when the smallest size is still too large. Markup becomes letters once; each
 * attempt then breaks them into lines and measures those, and the last one is placed. Until
 * placement lengths are in font sizes, so only the room changes between attempts.
 */
#include "engine/canvas/TextBlock.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/canvas/Font.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Sprite.h"

namespace engine {

namespace {

// Lengths are in font sizes.
constexpr float LineHeight = 1.2f;
constexpr float Ascent = 0.86f;  ///< From the top of a line to its baseline, chosen so that capitals are centred.
// Centred at 0.36 above the baseline, which is also the middle of a line of height 1 whose top is
// 0.86 above it.
constexpr Box2 SpriteBox{{0, -0.24f}, {1.2f, 0.96f}};
constexpr float SpriteAdvance = 1.3f;

// A font size of 24 has its limit at 10.8. Steps of 0.95 first pass it after 16 reductions, at
// about 10.6, which is the last size tried.
constexpr float SmallestShare = 0.45f;
constexpr float ShrinkStep = 0.95f;
constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t FirstIdeograph = U'\u2E80';

struct Letter {
    char32_t character;
    float advance;
    TextBlock::Piece piece;  ///< Its box lies around the pen.
};

// The width is kept in step with the letters, so change them only through the two methods.
struct Line {
    void Add(const Letter& letter) {
        letters.push_back(letter);
        width += letter.advance;
    }

    // The line must not be empty.
    void DropLast() {
        width -= letters.back().advance;
        letters.pop_back();
    }

    std::vector<Letter> letters;
    float width = 0;
};

Letter LetterOf(char32_t character, const std::optional<Color>& color) {
    if (character == '\n') return {character, 0, {}};
    const Glyph& glyph = Font::Shared().GlyphOf(character);
    return {character, glyph.advance, {.glyph = &glyph, .color = color, .box = glyph.box}};
}

std::vector<Letter> LettersOf(std::string_view markup) {
    std::vector<Letter> letters;
    for (const RichText::Symbol& symbol : RichText::Parse(markup)) {
        if (symbol.character != 0) {
            letters.push_back(LetterOf(symbol.character, symbol.color));
        } else if (const Sprite* sprite = Sprite::Named(symbol.spriteName)) {
            // A sprite that is not found leaves no gap. Its character of 0 makes a sprite part of
            // the word it touches, so no line breaks between them.
            letters.push_back({0, SpriteAdvance, {.sprite = sprite, .box = SpriteBox}});
        }
    }
    return letters;
}

/// The end of the run of letters that must stay on one line. Chinese may break after every character.
std::size_t EndOfWord(const std::vector<Letter>& letters, std::size_t begin) {
    const auto standsAlone = [&](std::size_t index) {
        const char32_t character = letters[index].character;
        return character == ' ' || character == '\n' || character >= FirstIdeograph;
    };
    std::size_t end = begin + 1;
    while (!standsAlone(begin) && end < letters.size() && !standsAlone(end)) ++end;
    // For "ab cd" a run from 0 ends at 2, the space is a run of its own, and the next goes from 3
    // to 5. The end is always past the beginning, which keeps the caller's loop moving.
    return end;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width) {
    // There is at least one line even for an empty text, which measuring and placing rely on.
    std::vector<Line> lines(1);
    for (std::size_t begin = 0, end = 0; begin < letters.size(); begin = end) {
        end = EndOfWord(letters, begin);
        if (letters[begin].character == '\n') {
            lines.emplace_back();
            continue;
        }
        float wordWidth = 0;
        for (std::size_t index = begin; index < end; ++index) wordWidth += letters[index].advance;

        Line& line = lines.back();
        // Spaces never start a new line, and a word wider than the room stays whole on a line of
        // its own, to be shrunk or cut off later.
        if (letters[begin].character != ' ' && !line.letters.empty() && line.width + wordWidth > width) {
            while (!line.letters.empty() && line.letters.back().character == ' ') line.DropLast();
            lines.emplace_back();
        }
        // Asks for the last line again, because adding a line may have moved the others in memory
        // and left the reference above dangling.
        for (std::size_t index = begin; index < end; ++index) lines.back().Add(letters[index]);
    }
    return lines;
}

float HeightOf(std::size_t lineCount) {
    // The first line counts 1 and each further one 1.2, so three lines are 3.4 high.
    return 1 + LineHeight * static_cast<float>(lineCount - 1);
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    return {std::ranges::max_element(lines, {}, &Line::width)->width, HeightOf(lines.size())};
}

void EndWithEllipsis(Line& line, float width) {
    const Letter ellipsis = LetterOf(Ellipsis, std::nullopt);
    while (!line.letters.empty() && line.width + ellipsis.advance > width) line.DropLast();
    // The ellipsis is added even if it alone is wider than the room, so cut text is always marked.
    line.Add(ellipsis);
}

// Drops lines from the bottom until the height fits, but keeps one. Then each line that is too
// wide gets an ellipsis, and so does the last one if lines below it were dropped.
void CutOff(std::vector<Line>& lines, Vec2 room) {
    const std::size_t wholeCount = lines.size();
    while (lines.size() > 1 && HeightOf(lines.size()) > room.y) lines.pop_back();
    for (Line& line : lines) {
        const bool hidesLines = &line == &lines.back() && lines.size() < wholeCount;
        if (line.width > room.x || hidesLines) EndWithEllipsis(line, room.x);
    }
}

TextBlock Place(const std::vector<Line>& lines, float fontSize, const TextBlock::Format& format) {
    const Vec2 alignment = FractionOf(format.alignment);
    const Vec2 size = SizeOf(lines) * fontSize;
    const Vec2 corner = (format.room - size) * alignment;

    TextBlock block{{}, fontSize, {corner, corner + size}};
    // Y points up, so the pen starts at the baseline of the top line and moves down by
    // subtraction.
    Vec2 pen(0, block.bounds.max.y - Ascent * fontSize);
    for (const Line& line : lines) {
        // Each line is aligned by its own width, so short lines are centred or pushed right
        // separately.
        pen.x = (format.room.x - line.width * fontSize) * alignment.x;
        for (const Letter& letter : line.letters) {
            TextBlock::Piece piece = letter.piece;
            piece.box = {pen + piece.box.min * fontSize, pen + piece.box.max * fontSize};
            // Letters without a visible box, such as spaces, give no piece but still move the pen.
            if (!piece.box.IsEmpty()) block.pieces.push_back(piece);
            pen.x += letter.advance * fontSize;
        }
        pen.y -= LineHeight * fontSize;
    }
    return block;
}

}  // namespace

TextBlock TextBlock::Fit(std::string_view markup, const Format& format) {
    // The room is divided by the font size below, and a size of 0 would never shrink to an end.
    if (format.fontSize <= 0) return {};
    const std::vector<Letter> letters = LettersOf(markup);
    for (float fontSize = format.fontSize;; fontSize *= ShrinkStep) {
        // Enlarging the room instead of shrinking the letters lets all attempts share the same
        // letters: a room of 240 is 10 wide at size 24 and 20 at size 12.
        const Vec2 room = format.room / fontSize;
        std::vector<Line> lines = BreakLines(letters, format.wraps ? room.x : std::numeric_limits<float>::max());
        const Vec2 size = SizeOf(lines);
        if (size.x <= room.x && size.y <= room.y) return Place(lines, fontSize, format);
        if (fontSize <= format.fontSize * SmallestShare) {
            CutOff(lines, room);
            return Place(lines, fontSize, format);
        }
    }
}

}  // namespace engine
