#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Numbers and countdowns as the player reads them, with the device's decimal separator.
class NumberFormatUtils {
public:
    /// The shortest text that tells the value from its neighbours: "100", "1.5".
    static std::string General(double value);
    static std::string General(float value);

    /// The general format of a float as written for labels: up to seven significant digits, "1.234568".
    static std::string SevenDigits(float value);

    /// From 10000 on with a postfix and one decimal, cut off: "12.3K", "2M".
    static std::string GetStringFromDouble(double value);

    /// "m:ss" under an hour, "h:mm" from then on.
    static std::string GetFormatTime(float secondsLeft);

    /// Two decimals, or the integer part when both are 0.
    static std::string DoFormat(double value);

    /// The digits before the point, from 1 to 20.
    static int GetDigitLength(double value);

    /// At least two digits after the sign, as the parts of a countdown are written: "05", "-05", "123".
    static std::string TwoDigits(std::int64_t value);
};

}  // namespace game
