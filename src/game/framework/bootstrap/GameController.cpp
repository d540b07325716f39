/*
 * Starts the game scene from one place. OnCreate publishes the instance, prepares the match
 * controllers, initialises the other controllers in a fixed order and finally releases the objects
 * that waited in PostInitManager. OnDestroy resets the state that is not tied to a scene object,
 * so that the next scene can go through the same steps.
 */
#include "game/framework/bootstrap/GameController.h"

#include "engine/content/Fields.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/CloneController.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/pickups/SpawnRewardsController.h"
#include "game/economy/places/SpendResourceSpeedController.h"
#include "game/framework/bootstrap/AudioController.h"
#include "game/framework/bootstrap/PostInitManager.h"
#include "game/framework/bootstrap/RateUsController.h"
#include "game/framework/conditions/BaseLevelController.h"
#include "game/framework/core/CameraController.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/enemies/EnemyBrainController.h"
#include "game/match/modes/Arena.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/BossController.h"
#include "game/match/quests/QuestsController.h"
#include "game/match/roster/EnemyViewsController.h"
#include "game/match/roster/FinishMatchController.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/match/roster/NameGenerator.h"
#include "game/match/roster/StartMatchController.h"
#include "game/match/tutorial/TutorialController.h"
#include "game/services/ads/AdsBannerLogic.h"
#include "game/services/offers/AdsBuffButtonController.h"
#include "game/services/offers/AdsBuildingPlaceController.h"
#include "game/services/offers/AdsChestController.h"
#include "game/services/offers/AdsRewardButtonController.h"
#include "game/ui/hud/RenderSettingsController.h"
#include "game/ui/hud/TextUpgradeBuildingsController.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/quests/QuestUI.h"

namespace game {

void GameController::Describe(engine::Fields& fields) {
    fields.Required("_spendResourceSpeedController", _spendResourceSpeedController);
    fields.Required("_playerSpawnPoint", _playerSpawnPoint);
    fields.Required("_player", _player);
    fields.Optional("_enemyDatas", _enemyDatas);
    fields.Required("_questUI", _questUI);
    fields.Required("_baseMiningController", _baseMiningController);
}

void GameController::OnCreate() {
    SetInstance(*this);
    // Both match controllers are prepared before any Init below runs. StartMatchController gets
    // its own Init much later, after play has started and the tutorial is set up.
    StartMatchController::Instance().Prepare();
    FinishMatchController::Instance().Prepare();
    InitControllers();
    // Has to stay last: it initialises the waiting objects, which rely on the controllers, and
    // from then on PostInitManager::TryInit runs an object's Init at once.
    PostInitManager::Init();
}

// The order of these calls is the order of dependence, so a new controller goes below those it
// uses and above those that use it. Moving a line can make an Init meet a controller that is not
// ready.
void GameController::InitControllers() {
    UIFactory::Instance().Init();
    Arena::Instance().Init();
    NameGenerator::Instance().Init();
    MatchInfoController::Instance().Init();
    EnemyViewsController::Instance().Init();
    BaseLevelController::Instance().Init();
    UpgradeController::Instance().Init();
    CloneController::Instance().Init();
    // The player is a scene object and not a singleton, so it is reached through the reference
    // from Describe, which is required and is not tested here.
    _player->Init();
    CameraController::Instance().Init();
    BuffController::Instance().Init();
    PassiveIncomeController::Instance().Init();
    QuestsController::Instance().Init();
    BossController::Instance().Init();
    TextUpgradeBuildingsController::Instance().Init();
    GameModeManager::StartPlay();
    // Asks for the ambient sound once. If its switch is off at this moment, TryStartSound returns
    // without playing and nothing here tries again.
    AudioController::Instance().TryStartSound(AudioController::Instance().AmbientAudio());
    // Receives the player that was initialised above, so it cannot move ahead of that call.
    TutorialController::Instance().Init(*_player);
    RenderSettingsController::Instance().Init();
    StartMatchController::Instance().Init();
    EnemyBrainController::Instance().Init();
    AdsChestController::Instance().Init();
    AdsBuildingPlaceController::Instance().Init();
    AdsBuffButtonController::Instance().Init();
    AdsRewardButtonController::Instance().Init();
    SpawnRewardsController::Instance().Init();
    RateUsController::Instance().Init();
    AdsBannerLogic::TryShowBanner();
}

void GameController::OnDestroy() {
    // Without this the global flag would stay set, and objects of the next scene would be
    // initialised at once, before their controllers are up.
    PostInitManager::Clear();
    GameModeManager::Clear();
}

}  // namespace game
