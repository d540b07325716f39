#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What stands in for bytes that are not UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed one takes a single byte.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

}  // namespace engine
