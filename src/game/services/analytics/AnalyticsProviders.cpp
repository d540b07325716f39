/*
 * Adapts the game's events and properties to the analytics services, each with its own filter.
 * Values are first turned into the types the services know, or into plain text where only text
 * will do. The product, attribution and event providers act only on a device, while the log
 * provider writes to the log with no such check.
 */
#include "game/services/analytics/AnalyticsProviders.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/startup/LoadingManager.h"
#include "game/services/ads/ABManager.h"
#include "platform/PlatformSettings.h"
#include "platform/analytics/AnalyticsServices.h"

namespace game {

namespace {

// An event reaches product analytics only if ABManager::IsCountry accepts at least one of these.
// User properties are not held back by region.
constexpr std::array<std::string_view, 4> ProductEventRegions{"US", "RU", "UA", "TR"};

/// The services know neither enumerations nor missing values, so those travel as texts.
struct ServiceValueOf {
    platform::AnalyticsValue operator()(std::monostate) const { return std::string(); }
    platform::AnalyticsValue operator()(TeleportDestinationType area) const { return engine::NameOf(area); }
    // Takes the remaining kinds of value unchanged. For a missing value or an area the two plain
    // overloads win over this template, as they match equally well.
    platform::AnalyticsValue operator()(const auto& value) const { return value; }
};

platform::AnalyticsValue ToServiceValue(const AnalyticsValue& value) {
    return std::visit(ServiceValueOf(), value);
}

std::string ToText(const AnalyticsValue& value) {
    return platform::ToText(ToServiceValue(value));
}

platform::AnalyticsParameters ToParameters(const AnalyticsData& data) {
    platform::AnalyticsParameters parameters;
    for (const auto& [key, value] : data) parameters.emplace_back(key, ToServiceValue(value));
    return parameters;
}

}  // namespace

// The service is initialised before the install date is set and session tracking is turned on. Off
// a device it is never touched, and isActive keeps the later calls away from it too.
ProductAnalyticsProvider::ProductAnalyticsProvider() : isActive(LoadingManager::IsDevice()) {
    if (!isActive) return;
    auto& service = platform::ProductAnalyticsService::Current();
    service.SetLogging(false);
    service.Initialize(platform::PlatformSettings::Current().ProductAnalyticsApiKey);
    service.SetUserPropertyOnce("InstallDate", TimeManager::GetInstallDateInFormatInt());
    service.TrackSessions(true);
    engine::Log::Info("Product analytics initialisation is done");
}

void ProductAnalyticsProvider::Send(std::string_view eventName, const AnalyticsData& data, int /*importanceCode*/) {
    if (!isActive || std::ranges::none_of(ProductEventRegions, ABManager::IsCountry)) return;
    platform::ProductAnalyticsService::Current().LogEvent(std::string(eventName), ToParameters(data));
}

void ProductAnalyticsProvider::SetUserProperty(std::string_view name, const AnalyticsValue& property) {
    // A missing value would otherwise arrive as an empty text and could overwrite a real one.
    // Areas are left out as well, though events may carry them.
    if (!isActive || std::holds_alternative<std::monostate>(property)) return;
    if (std::holds_alternative<TeleportDestinationType>(property)) return;
    platform::ProductAnalyticsService::Current().SetUserProperty(std::string(name), ToServiceValue(property));
}

AttributionAnalyticsProvider::AttributionAnalyticsProvider() {
    if (LoadingManager::IsDevice()) InitAttributionSdk();
}

void AttributionAnalyticsProvider::InitAttributionSdk() {
    auto& service = platform::AttributionService::Current();
    service.Initialize(platform::PlatformSettings::Current().AttributionDeveloperKey, "");
    service.Start();
}

void AttributionAnalyticsProvider::Send(std::string_view eventName, const AnalyticsData& data, int /*importanceCode*/) {
    // Entries of AttributionEvents are prefixes: an entry "abc" would let both "abc" and "abc_1"
    // through. An empty entry would let every event through.
    const auto beginsName = [&](std::string_view prefix) { return eventName.starts_with(prefix); };
    if (!LoadingManager::IsDevice() || std::ranges::none_of(AttributionEvents, beginsName)) return;

    using Service = platform::AttributionService;
    Service::Parameters parameters;
    for (const auto& [key, value] : data) parameters.emplace_back(key, ToText(value));
    // The user id is added only when the event does not bring its own, so the caller's value wins
    // and the key is not doubled.
    if (std::ranges::none_of(data, [](const auto& parameter) { return parameter.first == Service::UserIdKey; })) {
        parameters.emplace_back(Service::UserIdKey, Service::Current().UserId());
    }
    Service::Current().SendEvent(std::string(eventName), parameters);
}

EventAnalyticsProvider::EventAnalyticsProvider() : isActive(LoadingManager::IsDevice()) {}

// Neither region nor event name is filtered here, so on a device each event is reported.
void EventAnalyticsProvider::Send(std::string_view eventName, const AnalyticsData& data, int /*importanceCode*/) {
    if (isActive) platform::EventAnalyticsService::Current().ReportEvent(std::string(eventName), ToParameters(data));
}

void LogAnalyticsProvider::Send(std::string_view eventName, const AnalyticsData& data, int /*importanceCode*/) {
    std::string parameters;
    // Each parameter gets its own line, such as "place : shop"; a missing value leaves nothing
    // after the colon.
    for (const auto& [key, value] : data) parameters += fmt::format("\n{} : {}", key, ToText(value));
    engine::Log::Info("LogAnalytics: analytic event {}{}", eventName, parameters);
}

void LogAnalyticsProvider::SetUserProperty(std::string_view name, const AnalyticsValue& property) {
    engine::Log::Info("LogAnalytics: property set {} to {} ", name, ToText(property));
}

}  // namespace game
