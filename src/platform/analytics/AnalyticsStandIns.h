#pragma once

#include "platform/Notices.h"
#include "platform/analytics/AnalyticsServices.h"

/// Stand-ins for the analytics services. They send nothing anywhere and write to the log what they were given:
///
///     product analytics: Object purchased {object id: FirstVat, cost: 20}
///     product analytics: property TotalCoins = 60
namespace platform {

class SocialStandIn final : public SocialService {
public:
    explicit SocialStandIn(Notices& notices) : _notices(notices) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onHide) override;
    void ActivateApp() override;

    /// Passes on that the game's window gained or lost the focus.
    void ReportShown(bool isGameShown);

    bool failsToInitialize = false;  ///< For tests.

private:
    Notices& _notices;
    std::function<void(bool)> _onHide;
    bool _isInitialized = false;
};

class ProductAnalyticsStandIn final : public ProductAnalyticsService {
public:
    void SetLogging(bool isOn) override;
    void Initialize(const std::string& apiKey) override;
    void TrackSessions(bool isOn) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value) override;
    void SetUserPropertyOnce(const std::string& name, const AnalyticsValue& value) override;
};

class AttributionStandIn final : public AttributionService {
public:
    void Initialize(const std::string& developerKey, const std::string& appId) override;
    void Start() override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    std::string UserId() const override { return "local"; }
};

class EventAnalyticsStandIn final : public EventAnalyticsService {
public:
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

}  // namespace platform
