#pragma once

#include <string_view>

#include "game/framework/core/Singleton.h"
#include "game/services/analytics/IAnalyticProvider.h"

namespace game {

/// Hands every event and user property to all providers. There are none until the social service is up, and nothing
/// is queued for them. It lives across scenes.
class AnalyticsController final : public Singleton<AnalyticsController> {
public:
    static bool HasProviders();

    static void Send(std::string_view eventName, const AnalyticsData& data, int importanceCode);
    static void SetUserProperty(std::string_view property, const AnalyticsValue& value);

private:
    void OnCreate() override;
    void OnPauseChanged(bool isPaused) override;

    static void InitSocialSdk();
    static void OnInitSDKComplete();
    static void OnGameActivated();
    static void OnHideDelegate(bool isGameShown);
};

}  // namespace game
