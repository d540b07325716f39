/*
 * Turns an analytics value into text by handing whichever alternative it holds to fmt.
 */
#include "platform/analytics/AnalyticsServices.h"

#include <fmt/core.h>

namespace platform {

std::string ToText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace platform
