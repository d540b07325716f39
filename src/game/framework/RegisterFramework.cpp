/*
 * Hands the framework's components, assets and conditions to the content registry, one type per
 * call. RegisterFramework is the way in from outside, and it runs three helpers, private to this
 * file, in that order. A new type needs its header included above and a line in the helper for its
 * group. PostInitManager has no line because it is a set of static functions over global state,
 * not a component.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/framework/bootstrap/AudioController.h"
#include "game/framework/bootstrap/Billboard.h"
#include "game/framework/bootstrap/DestroyController.h"
#include "game/framework/bootstrap/FlightItemsController.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/bootstrap/RateUsController.h"
#include "game/framework/conditions/BaseConditions.h"
#include "game/framework/conditions/BaseLevelAsset.h"
#include "game/framework/conditions/BaseLevelController.h"
#include "game/framework/conditions/CombinedConditions.h"
#include "game/framework/conditions/QuestConditions.h"
#include "game/framework/conditions/SimpleConditions.h"
#include "game/framework/conditions/StatisticConditions.h"
#include "game/framework/core/CameraController.h"
#include "game/framework/core/CoroutineController.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/helpers/SimpleRotator.h"
#include "game/framework/helpers/TransformRotator.h"
#include "game/framework/maps/DummyMapManagerInitializer.h"
#include "game/framework/maps/FadeBackgroundUI.h"
#include "game/framework/maps/InterstitialAdsTimerUI.h"
#include "game/framework/maps/MapAsset.h"
#include "game/framework/maps/MapWindows.h"
#include "game/framework/maps/UIFade.h"
#include "game/framework/save/AutoSaveController.h"
#include "game/framework/save/DummyGameStateInitializer.h"
#include "game/framework/save/Guid.h"
#include "game/framework/settings/GeneralPrefabSettings.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/framework/startup/LoadingScript.h"
#include "game/framework/statistics/StatisticController.h"

namespace game {

namespace {

// Scene components. Several of them, such as BaseLevelController, CameraController and
// RateUsController, are reached through Instance() during start-up, so GameController counts on
// their being there. This list does not set the order of their Init calls: that is written out in
// GameController::InitControllers, and a controller that needs an Init call has to be added there
// too.
void RegisterComponents(engine::Registry& registry) {
    registry.Add<LoadingScript>();
    registry.Add<AutoSaveController>();
    registry.Add<DummyGameStateInitializer>();
    registry.Add<Guid>();
    registry.Add<GameController>();
    registry.Add<DestroyController>();
    registry.Add<AudioController>();
    registry.Add<FlightItemsController>();
    registry.Add<Billboard>();
    registry.Add<RateUsController>();
    registry.Add<DummyMapManagerInitializer>();
    registry.Add<UIFade>();
    registry.Add<FadeBackgroundUI>();
    registry.Add<InterstitialAdsTimerUI>();
    registry.Add<LoseMapUI>();
    registry.Add<WinMapUI>();
    registry.Add<ReloadMapButtonUI>();
    registry.Add<ReloadAreSureWindowUI>();
    registry.Add<BaseLevelController>();
    registry.Add<EffectController>();
    registry.Add<CustomEffect>();
    registry.Add<CameraController>();
    registry.Add<CoroutineController>();
    registry.Add<StatisticController>();
    registry.Add<TransformRotator>();
    registry.Add<SimpleRotator>();
}

// Assets hold settings rather than act in the scene. GeneralSettings points to the BaseLevelAsset,
// and BaseLevelConditionData::Check follows that pointer to learn the highest level that a
// condition may ask for.
void RegisterAssets(engine::Registry& registry) {
    registry.Add<GeneralSettings>();
    registry.Add<GeneralPrefabSettings>();
    registry.Add<BaseLevelAsset>();
    registry.Add<MapAsset>();
    registry.Add<MapAssetDB>();
}

// Concrete kinds of condition. A field such as RateUsController's _showCondition holds only the
// base type ConditionData, so the code that waits on it does not know which of these it was given.
// A new kind therefore needs a line here, but no change in the classes that use conditions.
void RegisterConditions(engine::Registry& registry) {
    registry.Add<BuildingWasBuiltConditionData>();
    registry.Add<UnlockCapsuleConditionData>();
    registry.Add<BaseLevelConditionData>();
    registry.Add<FailedConditionData>();
    registry.Add<OrConditionData>();
    registry.Add<AndConditionData>();
    registry.Add<QuestTypeConditionData>();
    registry.Add<QuestCompletedConditionData>();
    registry.Add<MiniQuestCompletedConditionData>();
    registry.Add<TutorialSequenceCompletedConditionData>();
    registry.Add<DummyConditionData>();
    registry.Add<TestLockBuildingPlaceConditionData>();
    registry.Add<TestShowBuildingPlaceConditionData>();
    registry.Add<AdsConditionData>();
    registry.Add<ReachedCoinCountConditionData>();
    registry.Add<ReachedGemCountConditionData>();
    registry.Add<ReachedGunShootCountConditionData>();
    registry.Add<ReachedSpawnCloneByTriggerCountConditionData>();
    registry.Add<ReachedBuyBuffCountConditionData>();
    registry.Add<TotalTimeInGameConditionData>();
}

}  // namespace

void RegisterFramework(engine::Registry& registry) {
    RegisterComponents(registry);
    RegisterAssets(registry);
    RegisterConditions(registry);
}

}  // namespace game
