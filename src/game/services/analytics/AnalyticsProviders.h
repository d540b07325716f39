#pragma once

#include <array>
#include <string_view>

#include "game/services/analytics/IAnalyticProvider.h"

namespace game {

/// Reports user properties from everywhere, and events from a few regions, to the product-analytics service.
class ProductAnalyticsProvider final : public IAnalyticProvider {
public:
    ProductAnalyticsProvider();

    void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) override;
    void SetUserProperty(std::string_view name, const AnalyticsValue& property) override;

private:
    bool isActive;
};

/// Reports the few events that tell whether an install was worth its price to the attribution service.
class AttributionAnalyticsProvider final : public IAnalyticProvider {
public:
    /// The beginnings of the names of those events.
    static constexpr std::array<std::string_view, 3> AttributionEvents{"ads_viewed_", "level_complete_", "ret_1"};

    AttributionAnalyticsProvider();

    void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) override;

private:
    static void InitAttributionSdk();
};

/// Reports every event to the event-analytics service.
class EventAnalyticsProvider final : public IAnalyticProvider {
public:
    EventAnalyticsProvider();

    void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) override;

private:
    bool isActive;
};

/// Writes everything to the log. It is a development aid, which the controller does not register.
class LogAnalyticsProvider final : public IAnalyticProvider {
public:
    void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) override;
    void SetUserProperty(std::string_view name, const AnalyticsValue& property) override;
};

}  // namespace game
