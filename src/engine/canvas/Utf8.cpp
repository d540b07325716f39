#include "engine/canvas/Utf8.h"

#include <bit>
#include <cstddef>

namespace engine {

namespace {

/// The bytes of a character's shortest, and only valid, form.
std::size_t LengthOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    text.remove_prefix(1);

    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return ReplacementCharacter;

    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (isSurrogate || character > 0x10FFFF || LengthOf(character) != length) return ReplacementCharacter;

    text.remove_prefix(length - 1);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const std::size_t length = LengthOf(character);
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadMark | character >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
    }
}

}  // namespace engine
