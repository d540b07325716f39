/*
 * Runs the loading scene as a timed sequence: first-time set-up, a short wait, the consent
 * decision, then the remaining set-up and the start scene. Both ways through the consent decision
 * end in Accept, reached directly or from the window's callback. Two global flags outlive the
 * component and keep each set-up part from running twice.
 */
#include "game/framework/startup/LoadingScript.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/framework/startup/IPUtils.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/ui/shop/ShopChestManager.h"
#include "game/ui/views/GDPRWindowUI.h"

namespace game {

namespace {

constexpr float ConsentDelay = 0.7f;
constexpr float StatisticsDelay = 0.05f;
constexpr float StepDelay = 0.01f;

/// The loading scene may be entered again; these steps run only the first time.
struct OnceOnlySteps {
    bool InitBeforeGDPRAlreadyComplete = false;
    bool InitAfterGDPRAlreadyComplete = false;
};

engine::Global<OnceOnlySteps> steps;

}  // namespace

void LoadingScript::Describe(engine::Fields& fields) {
    fields.Optional("GdprWindowUi", GdprWindowUi);
}

void LoadingScript::OnStart() {
    StartSequence(Load());
}

engine::Sequence LoadingScript::Load() {
    // The exchange sets the flag and returns its old value, so the first entry finds false and
    // runs the block, and later ones skip it.
    if (!std::exchange(steps->InitBeforeGDPRAlreadyComplete, true)) {
        AnalyticsController::Activate();
        AdsController::Instance().Init();
    }
    co_await engine::Seconds(ConsentDelay);

    // The saved answer is tested first, which spares a player who has already accepted the
    // blocking lookup.
    if (!Facade::State().GeneralState.IsGDPRAccepted && IPUtils::IsGDPRCountry()) {
        ShowConsentWindow();
    } else {
        Accept();
    }
}

void LoadingScript::ShowConsentWindow() {
    if (!GdprWindowUi) {
        engine::Log::Error("GdprWindowUi is null!!!");
        return Accept();
    }
    // The sequence has nothing left to do after this; loading goes on only when the window calls
    // back.
    GdprWindowUi->Init([self = engine::Ref<LoadingScript>(*this)] { self->Accept(); });
}

void LoadingScript::Accept() {
    Facade::State().GeneralState.IsGDPRAccepted = true;
    if (!std::exchange(steps->InitAfterGDPRAlreadyComplete, true)) StartSequence(LoadAfterConsent());
}

engine::Sequence LoadingScript::LoadAfterConsent() {
    co_await engine::Seconds(StatisticsDelay);
    StatisticController::Activate();
    co_await engine::Seconds(StepDelay);
    ShopChestManager::Load();
    co_await engine::Seconds(StepDelay);
    // Comes last, so that statistics and the shop chest are set up before the start scene is
    // loaded.
    MapSwitchManager::LoadStartScene();
}

}  // namespace game
