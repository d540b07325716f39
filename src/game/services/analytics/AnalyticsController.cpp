/*
 * Brings up the social service and, once it has answered, fills the list of providers that every
 * event and property is passed to. OnCreate starts this, OnInitSDKComplete picks up the answer and
 * OnGameActivated adds the providers. The list is global, so the static methods work without an
 * instance.
 */
#include "game/services/analytics/AnalyticsController.h"

#include <memory>
#include <vector>

#include "game/framework/startup/LoadingManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/analytics/AnalyticsProviders.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "platform/analytics/AnalyticsServices.h"

namespace game {

namespace {

engine::Global<std::vector<std::unique_ptr<IAnalyticProvider>>> providers;

}  // namespace

bool AnalyticsController::HasProviders() {
    return !providers->empty();
}

void AnalyticsController::Send(std::string_view eventName, const AnalyticsData& data, int importanceCode) {
    // With an empty list the loop does nothing and the event is lost.
    for (const auto& provider : *providers) provider->Send(eventName, data, importanceCode);
}

void AnalyticsController::SetUserProperty(std::string_view property, const AnalyticsValue& value) {
    for (const auto& provider : *providers) provider->SetUserProperty(property, value);
}

void AnalyticsController::OnCreate() {
    // A surplus copy must stop here, or it would start the social service a second time.
    if (EnsureOneCopy(true)) InitSocialSdk();
}

void AnalyticsController::OnPauseChanged(bool isPaused) {
    for (const auto& provider : *providers) provider->OnAppPause(isPaused);
}

void AnalyticsController::InitSocialSdk() {
    auto& social = platform::SocialService::Current();
    if (social.IsInitialized()) {
        DLog("the social service is initialised already");
        return social.ActivateApp();
    }
    DLog("initialising the social service");
    social.Initialize(OnInitSDKComplete, OnHideDelegate);
}

// Runs after a failure as well, hence the second look at IsInitialized. On failure no providers
// are added, and later events go nowhere.
void AnalyticsController::OnInitSDKComplete() {
    DLog("the social service has answered");
    auto& social = platform::SocialService::Current();
    if (!social.IsInitialized()) return engine::Log::Info("The social service failed to initialise");

    DLog("activating the app");
    social.ActivateApp();
    OnGameActivated();
}

// The providers must be added before the properties and the event below are sent, as nothing is
// queued. Running this twice would add each provider again and double every event.
void AnalyticsController::OnGameActivated() {
    if (LoadingManager::IsDevice()) {
        providers->push_back(std::make_unique<ProductAnalyticsProvider>());
        providers->push_back(std::make_unique<AttributionAnalyticsProvider>());
        providers->push_back(std::make_unique<EventAnalyticsProvider>());
    }
    StatisticController::Instance().SetAllProperties();
    ProxyAnalytics::TrySendRet1();
}

// The argument is true when the game comes back into view.
void AnalyticsController::OnHideDelegate(bool isGameShown) {
    if (isGameShown) {
        LoadingManager::ResumeGame();
        Send("Application: Focus", {}, 0);
    } else {
        LoadingManager::StopGame();
        Send("Application: Focus Lost", {}, 0);
    }
}

}  // namespace game
