/*
 * Turns numbers and countdowns into display text. Fractional values are formatted with a point
 * first, which is then swapped for the device's separator, so that step has to come last.
 * Countdown parts are whole numbers and go through a shared padding routine instead.
 */
#include "game/framework/helpers/NumberFormatUtils.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <fmt/core.h>

#include "game/framework/helpers/ConvertUtil.h"
#include "platform/Device.h"

namespace game {

namespace {

struct PostfixNumberInfo {
    std::string_view Symbol;
    double Value;
};

// Must stay in ascending order, since the search for a postfix keeps the last entry that fits.
constexpr std::array<PostfixNumberInfo, 4> Postfixes{{{"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}}};
constexpr double FirstWithPostfix = 10000;
constexpr int MostDigits = 20;

std::string WithDeviceSeparator(std::string text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = platform::Device::Current().DecimalSeparator();
    return text;
}

}  // namespace

// Adding zero turns a negative zero into the plain one.
std::string NumberFormatUtils::General(double value) {
    return WithDeviceSeparator(fmt::format("{}", value + 0.0));
}

std::string NumberFormatUtils::General(float value) {
    return WithDeviceSeparator(fmt::format("{}", value + 0.0f));
}

std::string NumberFormatUtils::SevenDigits(float value) {
    return WithDeviceSeparator(fmt::format("{:.7G}", value + 0.0f));
}

std::string NumberFormatUtils::GetStringFromDouble(double value) {
    // Negative values take this way too, whatever their size, and get no postfix.
    if (value < FirstWithPostfix) return General(value);

    PostfixNumberInfo postfix = Postfixes.front();
    for (const PostfixNumberInfo& candidate : Postfixes) {
        if (candidate.Value <= value) postfix = candidate;
    }

    // Counted in whole tenths, since 10.1 less 10 is a hair under one tenth.
    const double tenths = std::floor(value / (postfix.Value / 10));
    // 12345 makes 123 tenths of a K and reads "12.3K"; 2000000 makes 20 tenths of an M and reads
    // "2M". Cutting off keeps 999999 at "999.9K".
    const int decimals = std::fmod(tenths, 10) == 0 ? 0 : 1;
    return WithDeviceSeparator(fmt::format("{:.{}f}{}", tenths / 10, decimals, postfix.Symbol));
}

std::string NumberFormatUtils::GetFormatTime(float secondsLeft) {
    const auto seconds = ConvertUtil::Saturate<std::int64_t>(secondsLeft);
    // 125 seconds read "2:05" and 3725 read "1:02". Division and remainder both keep the sign, so
    // -65 reads "-1:-05".
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60) return fmt::format("{}:{}", minutes, TwoDigits(seconds % 60));
    return fmt::format("{}:{}", minutes / 60, TwoDigits(minutes % 60));
}

std::string NumberFormatUtils::DoFormat(double value) {
    // The rounded text decides the form: 2.5 stays "2.50", while 3.001 becomes "3.00" and is shown
    // as "3".
    const std::string text = fmt::format("{:.2f}", value);
    return text.ends_with("00") ? General(std::trunc(value)) : WithDeviceSeparator(text);
}

std::string NumberFormatUtils::TwoDigits(std::int64_t value) {
    // The magnitude is taken unsigned, which holds that of the least value too.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

int NumberFormatUtils::GetDigitLength(double value) {
    int digits = 1;
    // The cap also ends the loop for infinity, which would pass every limit.
    for (double limit = 10; digits < MostDigits && std::abs(value) >= limit; limit *= 10) ++digits;
    return digits;
}

}  // namespace game
