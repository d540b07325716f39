/*
 * Waits for the show condition, then reports to analytics, marks the saved state and opens the
 * platform's rating dialog after the configured delay.
 */
#include "game/framework/bootstrap/RateUsController.h"

#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "platform/Device.h"

namespace game {

void RateUsController::Describe(engine::Fields& fields) {
    fields.Optional("_showCondition", _showCondition);
    fields.Optional("_triggered", _triggered);
    fields.Optional("_showRateUsDelay", _showRateUsDelay);
}

void RateUsController::Init() {
    _conditionSubscriber.Init(
        _showCondition, nullptr, [this] { Show(); }, nullptr, true);
}

void RateUsController::Show() {
    GeneralState& general = Facade::State().GeneralState;
    if (general.IsWasRateUs) return;
    ProxyAnalytics::RateUs(_triggered);
    // Marked when the dialog is scheduled, not when it appears, so a second call during the delay
    // stops at the test above.
    general.IsWasRateUs = true;
    CallAfter(_showRateUsDelay, [] { platform::Device::Current().ShowRateDialog(); });
}

}  // namespace game
