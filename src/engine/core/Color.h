#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A colour as it is authored (sRGB, alpha not premultiplied), each channel in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    /// "#RRGGBBAA" in upper case, as rich text takes it.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Mix(const Color& from, const Color& to, float t);

}  // namespace engine
