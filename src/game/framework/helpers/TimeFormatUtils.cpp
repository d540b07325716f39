#include "game/framework/helpers/TimeFormatUtils.h"

#include <fmt/core.h>

#include "game/framework/helpers/ConvertUtil.h"

namespace game {

std::string TimeFormatUtils::GetStringFromSeconds(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string TimeFormatUtils::GetStringFromSeconds(float seconds) {
    return GetStringFromSeconds(ConvertUtil::Saturate<int>(seconds));
}

}  // namespace game
