#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace platform {

/// The kinds of value that the services take.
using AnalyticsValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// "true", "12", "0.5", or the text itself.
std::string ToText(const AnalyticsValue& value);

/// The social service, whose initialisation opens the way for the others.
class SocialService : public engine::Service<SocialService> {
public:
    SocialService() = default;
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;

    /// `onInitialized` comes as a later frame begins, whether or not it succeeded. `onHide` tells whether the game is
    /// shown, whenever that changes.
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onHide) = 0;

    virtual void ActivateApp() = 0;
};

/// The product-analytics service: events and user properties.
class ProductAnalyticsService : public engine::Service<ProductAnalyticsService> {
public:
    ProductAnalyticsService() = default;
    virtual ~ProductAnalyticsService() = default;

    virtual void SetLogging(bool isOn) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void TrackSessions(bool isOn) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual void SetUserPropertyOnce(const std::string& name, const AnalyticsValue& value) = 0;
};

/// The attribution service, which takes only texts.
class AttributionService : public engine::Service<AttributionService> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view UserIdKey = "user_id";

    AttributionService() = default;
    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual std::string UserId() const = 0;
};

/// The event-analytics service.
class EventAnalyticsService : public engine::Service<EventAnalyticsService> {
public:
    EventAnalyticsService() = default;
    virtual ~EventAnalyticsService() = default;

    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace platform
