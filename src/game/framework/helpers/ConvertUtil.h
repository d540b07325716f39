#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// Conversions to integers that cannot fail: what lies beyond the range becomes its nearest end.
class ConvertUtil {
public:
    /// The first run of digits in the text, with its minus sign; 0 when there is none.
    static int ToInt(std::string_view text);
    static std::int64_t ToLong(std::string_view text);

    static std::string ZeroIfEmpty(std::string_view text);

    /// Cuts toward zero. Not-a-number gives 0.
    template <class T>
    static T Saturate(double value) {
        using Limits = std::numeric_limits<T>;
        if (std::isnan(value)) return 0;
        if (value <= static_cast<double>(Limits::min())) return Limits::min();
        if (value >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<T>(value);
    }

    /// For counters and moments from the saved state, which may hold anything.
    template <class T>
    static T SaturatingAdd(T first, std::type_identity_t<T> second) {
        T sum;
        if (!__builtin_add_overflow(first, second, &sum)) return sum;
        return second > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <class T>
    static T SaturatingSubtract(T first, std::type_identity_t<T> second) {
        T difference;
        if (!__builtin_sub_overflow(first, second, &difference)) return difference;
        return second < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
};

}  // namespace game
