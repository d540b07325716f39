/*
 * Extracts integers from free text without throwing; both widths share one template, so they treat
 * signs and range alike.
 */
#include "game/framework/helpers/ConvertUtil.h"

#include <charconv>

namespace game {

namespace {

template <class T>
T FirstInteger(std::string_view text) {
    const std::size_t firstDigit = text.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos) return 0;
    // The minus counts only directly before the digit: "a-12b" gives -12, but "- 5" gives 5.
    const bool isNegative = firstDigit > 0 && text[firstDigit - 1] == '-';
    text.remove_prefix(isNegative ? firstDigit - 1 : firstDigit);

    // A number beyond the range leaves the value as it is.
    T value = isNegative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    // Parsing stops at the first character that is no digit, so "3.7" gives 3.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int ConvertUtil::ToInt(std::string_view text) {
    return FirstInteger<int>(text);
}

std::int64_t ConvertUtil::ToLong(std::string_view text) {
    return FirstInteger<std::int64_t>(text);
}

std::string ConvertUtil::ZeroIfEmpty(std::string_view text) {
    return std::string(text.empty() ? "0" : text);
}

}  // namespace game
