#pragma once

#include <string>

#include "engine/Application.h"
#include "platform/Notices.h"
#include "platform/Preferences.h"
#include "platform/ads/AdStandIn.h"
#include "platform/analytics/AnalyticsStandIns.h"

namespace app {

/// One run of the game from its start-up hook on: the engine, the game and the stand-ins for the outside services, put
/// together. The window, the speakers and the `platform::Device` are the caller's, so tests and tools run this very
/// class without them.
class Session {
public:
    Session(const engine::Application::Options& options, std::string preferencesFile);

    /// Runs the start-up hook and loads the loading scene. Throws when the content has no such scene.
    void Start();

    void RunFrame(float realSeconds);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);

    /// Lets the game save. Destroying a session without it is like the process dying.
    void Quit();

    platform::AdStandIn& Ads() { return _ads; }
    platform::SocialStandIn& Social() { return _social; }

private:
    platform::Preferences _preferences;
    platform::Notices _notices;
    platform::AdStandIn _ads{_notices};
    platform::SocialStandIn _social{_notices};
    platform::ProductAnalyticsStandIn _productAnalytics;
    platform::AttributionStandIn _attribution;
    platform::EventAnalyticsStandIn _eventAnalytics;
    engine::Application _application;  ///< Last, so that the game finds its services up to its very end.
    bool _hasFocus = true;
};

}  // namespace app
