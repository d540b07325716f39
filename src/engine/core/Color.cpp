/*
 * Converts colours between hex text and float channels and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF8000" becomes 0xFF8000FF: opaque, and laid out for the same shifts as the long form.
    if (text.size() == 7) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Without the clamp, a channel above 1 could need three digits.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Mix(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace engine
