#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/match/modes/TeleportDestinationType.h"

namespace game {

/// A parameter or a user property; `std::monostate` is a missing one.
using AnalyticsValue =
    std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool, TeleportDestinationType>;

/// The parameters of an event, in order.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

/// One place that analytics are reported to.
class IAnalyticProvider {
public:
    virtual ~IAnalyticProvider() = default;

    virtual void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) = 0;
    virtual void SetUserProperty(std::string_view /*name*/, const AnalyticsValue& /*property*/) {}
    virtual void OnAppPause(bool /*pauseStatus*/) {}
};

}  // namespace game
