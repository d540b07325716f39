/*
 * Splits a duration into hours, minutes and seconds and pads each part; fractional durations are
 * first converted to a whole number within the range of int.
 */
#include "game/framework/helpers/TimeFormatUtils.h"

#include <fmt/core.h>

#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

std::string TimeFormatUtils::GetStringFromSeconds(int seconds) {
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". 360000 gives "100:00:00".
    return fmt::format("{}:{}:{}", NumberFormatUtils::TwoDigits(seconds / 3600),
                       NumberFormatUtils::TwoDigits(seconds % 3600 / 60), NumberFormatUtils::TwoDigits(seconds % 60));
}

std::string TimeFormatUtils::GetStringFromSeconds(float seconds) {
    return GetStringFromSeconds(ConvertUtil::Saturate<int>(seconds));
}

}  // namespace game
