/*
 * Adds the match's components, assets and authored data types to the engine's registry, with one
 * call for each type. The calls are grouped by the folder their headers come from and run
 * alphabetically within a group.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/buffs/CloneBuffController.h"
#include "game/match/buffs/DeathZoneBuff.h"
#include "game/match/buffs/DroneBuff.h"
#include "game/match/buffs/InstantBuffs.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/buffs/PlayerBuffUI.h"
#include "game/match/buffs/PlayerWeaponBuff.h"
#include "game/match/buffs/RobotBuff.h"
#include "game/match/enemies/EnemyAbilityData.h"
#include "game/match/enemies/EnemyBrainController.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/events/ArenaEventController.h"
#include "game/match/events/DeathZone.h"
#include "game/match/events/DeathZoneEvent.h"
#include "game/match/events/IllnessEvent.h"
#include "game/match/events/IllnessZone.h"
#include "game/match/events/MinesEvent.h"
#include "game/match/events/TimedMine.h"
#include "game/match/events/TriggerMine.h"
#include "game/match/modes/Arena.h"
#include "game/match/modes/SecondFloorVisibility.h"
#include "game/match/modes/StartModeButton.h"
#include "game/match/modes/StartModeTrigger.h"
#include "game/match/modes/Teleport.h"
#include "game/match/modes/TeleportBeacon.h"
#include "game/match/modes/TeleportDestinationChanger.h"
#include "game/match/quests/BossController.h"
#include "game/match/quests/BossQuest.h"
#include "game/match/quests/KillQuest.h"
#include "game/match/quests/MiningQuest.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"
#include "game/match/roster/EnemyViewsAsset.h"
#include "game/match/roster/EnemyViewsController.h"
#include "game/match/roster/FinishMatchController.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/match/roster/MatchInfoPanel.h"
#include "game/match/roster/MatchInfoUI.h"
#include "game/match/roster/NameGenerator.h"
#include "game/match/roster/NameGeneratorAsset.h"
#include "game/match/roster/StartMatchController.h"
#include "game/match/tutorial/GoToTarget.h"
#include "game/match/tutorial/ShowMoveTutorialUI.h"
#include "game/match/tutorial/TutorialArrow.h"
#include "game/match/tutorial/TutorialController.h"
#include "game/match/tutorial/TutorialHandUI.h"
#include "game/match/tutorial/TutorialSequence.h"
#include "game/match/tutorial/TutorialSteps.h"
#include "game/match/tutorial/TutorialWaypointArrow.h"
#include "game/match/tutorial/UITutorialControler.h"
#include "game/match/tutorial/UITutorialWindow.h"

namespace game {

// A new type needs its header among the includes above and one call in its folder's group, because
// the registry is told of each type by name as a template argument.
void RegisterMatch(engine::Registry& registry) {
    registry.Add<Arena>();
    registry.Add<SecondFloorVisibility>();
    registry.Add<StartModeButton>();
    registry.Add<StartModeTrigger>();
    registry.Add<Teleport>();
    registry.Add<TeleportBeacon>();
    registry.Add<TeleportDestinationChanger>();

    // Quests come in as three asset types of their own, for boss, kill and mining, beside the
    // QuestsAsset and the two controllers.
    registry.Add<BossController>();
    registry.Add<BossQuestAsset>();
    registry.Add<KillQuestAsset>();
    registry.Add<MiningQuestAsset>();
    registry.Add<QuestsAsset>();
    registry.Add<QuestsController>();

    // Each enemy ability has a data type of its own, the empty one included, so each needs its own
    // call.
    registry.Add<BigCloneEnemyAbilityData>();
    registry.Add<BuffEnemyAbilityData>();
    registry.Add<CannonEnemyAbilityData>();
    registry.Add<EmptyEnemyAbilityData>();
    registry.Add<EnemyBrainController>();
    registry.Add<EnemySpawner>();

    registry.Add<EnemyViewsAsset>();
    registry.Add<EnemyViewsController>();
    registry.Add<FinishMatchController>();
    registry.Add<MatchInfoController>();
    registry.Add<MatchInfoPanel>();
    registry.Add<MatchInfoUI>();
    registry.Add<NameGenerator>();
    registry.Add<NameGeneratorAsset>();
    registry.Add<StartMatchController>();

    // Buffs are represented by their asset types, along with two controllers and a UI. The Buff,
    // TimedBuff and InstantBuff bases have no call here: a Buff is constructed from an asset and a
    // saved record.
    registry.Add<AidKitBuffAsset>();
    registry.Add<BuffController>();
    registry.Add<CloneBuffAsset>();
    registry.Add<CloneBuffController>();
    registry.Add<DeathZoneBuffAsset>();
    registry.Add<DroneBuffAsset>();
    registry.Add<GiveRewardBuffAsset>();
    registry.Add<PlayerBuffAsset>();
    registry.Add<PlayerBuffUI>();
    registry.Add<PlayerWeaponBuffAsset>();
    registry.Add<RobotBuffAsset>();
    registry.Add<ShotCannonBuffAsset>();

    // A zone and its event data are separate types and are added separately, as with DeathZone and
    // DeathZoneEventData. Mines have one event data type but two mine types, timed and triggered.
    registry.Add<ArenaEventController>();
    registry.Add<DeathZone>();
    registry.Add<DeathZoneEventData>();
    registry.Add<IllnessZone>();
    registry.Add<IllnessZoneEventData>();
    registry.Add<MinesEventData>();
    registry.Add<TimedMine>();
    registry.Add<TriggerMine>();

    // Each kind of tutorial step is a type of its own. GoToTarget and GoToTargetTutorialStep are
    // two different types, and both are added.
    registry.Add<DummyTutorialStep>();
    registry.Add<GetPassiveIncomeTutorialStep>();
    registry.Add<GoToTarget>();
    registry.Add<GoToTargetTutorialStep>();
    registry.Add<ShowMoveTutorialUI>();
    registry.Add<ShowUITutorialStep>();
    registry.Add<TeleportTutorialStep>();
    registry.Add<TutorialArrow>();
    registry.Add<TutorialController>();
    registry.Add<TutorialHandUI>();
    registry.Add<TutorialSequence>();
    registry.Add<TutorialWaypointArrow>();
    registry.Add<UITutorialControler>();
    registry.Add<UITutorialWindow>();
}

}  // namespace game
