#include "platform/analytics/AnalyticsStandIns.h"

#include "engine/core/Log.h"

namespace platform {
namespace {

using engine::Log;

// Serves typed and text-only parameters alike, since a plain string converts to an AnalyticsValue
// on its way into ToText.
template <class Parameters>
std::string EventText(const std::string& name, const Parameters& parameters) {
    std::string list;
    for (const auto& [key, value] : parameters)
        list += fmt::format("{}{}: {}", list.empty() ? "" : ", ", key, ToText(value));
    // The doubled braces print as single ones, so an event without parameters ends in "{}".
    return fmt::format("{} {{{}}}", name, list);
}

}  // namespace

void SocialStandIn::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onHide) {
    _onHide = std::move(onHide);
    _notices.Post([this, onInitialized = std::move(onInitialized)] {
        // The flag is set before the callback runs, so that the callback can ask IsInitialized
        // whether it worked. It is called after a failure too.
        _isInitialized = !failsToInitialize;
        onInitialized();
    });
}

void SocialStandIn::ActivateApp() {
    Log::Info("social service: app activated");
}

void SocialStandIn::ReportShown(bool isGameShown) {
    // Changes before a successful initialisation are dropped, not kept for later. The check also
    // ensures that Initialize has already stored _onHide.
    if (_isInitialized) _notices.Post([this, isGameShown] { _onHide(isGameShown); });
}

void ProductAnalyticsStandIn::SetLogging(bool isOn) {
    Log::Info("product analytics: own logging {}", isOn ? "on" : "off");
}

void ProductAnalyticsStandIn::Initialize(const std::string& /*apiKey*/) {
    Log::Info("product analytics: initialised");
}

void ProductAnalyticsStandIn::TrackSessions(bool isOn) {
    Log::Info("product analytics: session tracking {}", isOn ? "on" : "off");
}

void ProductAnalyticsStandIn::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Log::Info("product analytics: {}", EventText(name, parameters));
}

void ProductAnalyticsStandIn::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    Log::Info("product analytics: property {} = {}", name, ToText(value));
}

void ProductAnalyticsStandIn::SetUserPropertyOnce(const std::string& name, const AnalyticsValue& value) {
    Log::Info("product analytics: property {} = {} (once)", name, ToText(value));
}

void AttributionStandIn::Initialize(const std::string& /*developerKey*/, const std::string& /*appId*/) {
    Log::Info("attribution: initialised");
}

void AttributionStandIn::Start() {
    Log::Info("attribution: started");
}

void AttributionStandIn::SendEvent(const std::string& name, const Parameters& parameters) {
    Log::Info("attribution: {}", EventText(name, parameters));
}

void EventAnalyticsStandIn::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Log::Info("event analytics: {}", EventText(name, parameters));
}

}  // namespace platform
