/*
 * Feeds deliberately wrong scenes, templates and settings to the content check and pins the
 * mistakes it reports. Each test writes its YAML into the setup that Battlefield completes, starts
 * a TestGame on it and passes single objects or loaded templates to MistakesOf. ElementsAre makes
 * the lists exact, so a mistake too many fails a test just as a missing one does. The tests also
 * empty the error log through TakeErrors, and the size they expect there is the sum of the
 * mistakes listed before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/Battlefield.h"
#include "game/combat/ai/PatrolMovement.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/Drone.h"
#include "game/economy/mining/MiningController.h"
#include "game/economy/mining/MiningObject.h"
#include "game/match/events/ArenaEventController.h"
#include "game/match/modes/Arena.h"

namespace game {
namespace {

using namespace support;
using engine::Resources;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// As the content check finds them: those of the records that it holds too.
std::vector<std::string> MistakesOf(const engine::Authored& authored) {
    // A fresh collector for each call keeps the result to this object and what it holds, so
    // several objects of one game can be checked in turn without their mistakes mixing.
    engine::Mistakes mistakes;
    engine::CheckAuthored(authored, mistakes);
    return mistakes.Lines();
}

// Both gaps come from what the texts leave out. Battlefield's own routes cover Player, Enemy1,
// Enemy2 and Boss, and no further route is passed, so Enemy3 has none. The camera list names Play,
// Bar, Scoreboard, Finish and Settings, the last four taking their Target from the first by a YAML
// merge, so Shop is the one reported.
TEST(AuthoringRules, EverySideNeedsARouteAndEveryModeACameraEntry) {
    TestGame game(Battlefield({.overrides = R"(
CameraRig:
  CameraFollow:
    _datas: [&play {GameMode: Play, Target: .}, {<<: *play, GameMode: Bar}, {<<: *play, GameMode: Scoreboard},
             {<<: *play, GameMode: Finish}, {<<: *play, GameMode: Settings}]
)"}));
    EXPECT_THAT(MistakesOf(game.Get<CloneController>()), ElementsAre(HasSubstr("the side Enemy3 has no patrol route")));
    EXPECT_THAT(MistakesOf(game.Get<CameraFollow>()), ElementsAre(HasSubstr("no entry for the mode Shop")));
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(2));
}

// Covers three owners of routes: a walker with its own data, the arena, whose boss route is left
// out altogether, and the side Enemy3. Enemy3 gets two routes, [West] and [], and one mistake is
// expected, so a good first route must not hide an empty second one.
TEST(AuthoringRules, EveryRouteNeedsPoints) {
    TestGame game(Battlefield({.objects = R"(
- name: Walker
  position: [6, 0, 0]
  NavAgent: {}
  PatrolMovement: {_agent: ., _data: {PatrolPoints: []}}
)",
                               .content = {{"Scenes/TestArena", R"(
objects:
  - {name: Arena, Arena: {_miningController: ., _arenaEventController: .}, MiningController: {}, ArenaEventController: {}}
)"}}},
                              false, "{Side: Enemy3, _patrolPathDatas: [{PatrolPoints: [West]}, {PatrolPoints: []}]}"));
    // An empty route has to be bearable in play as well as reported: after a second the walker
    // must still be within 0.01 of the x = 6 where it was placed.
    game.RunFor(1);
    const auto& walker = game.Get<PatrolMovement>("Test");
    EXPECT_NEAR(walker.GetTransform().Position().x, 6, 0.01f) << "it stands where it is";
    EXPECT_THAT(MistakesOf(walker), ElementsAre(HasSubstr("the walker's patrol route has no points")));
    EXPECT_THAT(MistakesOf(game.Get<Arena>()), ElementsAre(HasSubstr("the boss patrol route has no points")));
    EXPECT_THAT(MistakesOf(game.Get<CloneController>()),
                ElementsAre(HasSubstr("a patrol route of the side Enemy3 has no points")));
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(3));
}

// Every entry of these lists is taken for a point or a node when its turn comes.
TEST(AuthoringRules, WalkedListsHaveNoEmptyEntries) {
    TestGame game(Battlefield({.objects = "[{name: Walker, NavAgent: {}, PatrolMovement: {_agent: ., _data: "
                                          "{PatrolPoints: [., null]}}}]",
                               .content = {{"Scenes/TestArena", R"(objects:
  - name: Arena
    Arena: {_miningController: ., _arenaEventController: ., _bossSpawnPoints: [., null],
            _bossPatrolPathData: {PatrolPoints: [null, .]}}
    MiningController: {}
    ArenaEventController:
      _useCooldawn: 1000
      _arenaEventDatas:
        - {kind: MinesEventData, Weight: 1, Duration: 1, Prefab: Templates/Hazards/TimedMine, Points: [null, .]}
        - {kind: DeathZoneEventData, Weight: 1, Duration: 1,
           DeathZones: [{Prefab: Templates/Hazards/DeathZone, MoveDeathZoneData: {Points: [., ~]}}]}
    children: [{name: Nodes, MiningController: {_miningObjects: [null]}}]
)"}}},
                              false, "{Side: Enemy3, _patrolPathDatas: [{PatrolPoints: [West, null]}]}"));
    // The route's mistake is expected before that of the spawn points, although the scene names
    // them the other way round: ElementsAre holds the order of the check, not that of the text.
    EXPECT_THAT(MistakesOf(game.Get<Arena>()),
                ElementsAre(HasSubstr("the boss patrol route has an empty point"),
                            EndsWith("Scenes/TestArena.yaml:3: _bossSpawnPoints has an empty entry")));
    // The scene has two mining controllers. The path picks the child whose list holds the null;
    // the one on Arena itself has no list and adds nothing to the seven errors.
    EXPECT_THAT(MistakesOf(game.Get<MiningController>("Arena/Nodes")),
                ElementsAre(HasSubstr("_miningObjects has an empty entry")));
    EXPECT_THAT(MistakesOf(game.Get<ArenaEventController>("Arena")),
                ElementsAre(EndsWith("Scenes/TestArena.yaml:9: Points has an empty entry"),
                            EndsWith("Scenes/TestArena.yaml:10: the Points of a death zone have an empty entry")));
    EXPECT_THAT(MistakesOf(game.Get<PatrolMovement>("Test")),
                ElementsAre(HasSubstr("the walker's patrol route has an empty point")));
    EXPECT_THAT(MistakesOf(game.Get<CloneController>()),
                ElementsAre(HasSubstr("a patrol route of the side Enemy3 has an empty point")));
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(7));
}

// Each mine takes a point of its own, a zone starts on its first point, and a node that no list names is never set up:
// each would log an error in every match.
TEST(AuthoringRules, AnArenasHazardsHaveTheirPointsAndItsNodesAreListed) {
    TestGame game(Battlefield({.content = {{"Scenes/TestArena", R"(objects:
  - name: Arena
    Arena: {_miningController: Nodes, _arenaEventController: .}
    ArenaEventController:
      _useCooldawn: 1000
      _arenaEventDatas:
        - {kind: MinesEventData, Weight: 1, Duration: 1, Prefab: Templates/Hazards/TimedMine, MinesCount: 3, Points: [., .]}
        - {kind: DeathZoneEventData, Weight: 1, Duration: 1,
           DeathZones: [{Prefab: Templates/Hazards/DeathZone, MoveDeathZoneData: {Points: []}}]}
    children:
      - name: Nodes
        MiningController: {_miningObjects: [Listed]}
        children: [{name: Listed, template: Templates/OreNode}, {name: Stray, template: Templates/OreNode}]
)"}}}));
    EXPECT_THAT(MistakesOf(game.Get<ArenaEventController>("Arena")),
                ElementsAre(EndsWith("Scenes/TestArena.yaml:7: MinesCount is 3, but Points has only 2"),
                            EndsWith("Scenes/TestArena.yaml:8: a death zone has no Points")));
    EXPECT_THAT(MistakesOf(game.Get<MiningController>("Arena/Nodes")),
                ElementsAre(EndsWith("nothing sets the node Stray up: no _miningObjects lists it")));
    // Taking the errors empties the log, so the last check of this test sees the one message of
    // the destroyed node and not these three again.
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(3));

    // What the rule spares every match as its arena goes.
    game.Get<MiningObject>("Arena/Nodes/Stray").Owner().Destroy();
    // The step lets the destruction be carried out before the log is read.
    game.Step();
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Not init mining object = Stray"));
}

// A boss and the drone refuse each other's abilities only once they are made.
TEST(AuthoringRules, TheAbilitiesOfABossOrOfTheDroneAreTheirsAlone) {
    const std::string abilities = R"(
  _abilityDatas:
    - {kind: DieAbilityData, TriggerName: Die}
    - {kind: AttackAbilityData, TriggerName: Attack}
    - {kind: AoeAttackAbilityData, TriggerName: Attack, CircleVisionPrefab: Templates/Units/AoeCircle}
    - {kind: PatrolAbilityData, IdleTriggerName: Idle, RunTriggerName: Run}
    - {kind: SpawnAbilityData}
    - {kind: SpawnClonesAbilityData, Prefab: Templates/Dummy, Armor: Armors/Plain}
    - {kind: SpawnLootAbilityData, SpawnPosition: .}
    - {kind: DroneMoveAndAttackAbilityData, AttackTriggerName: Attack, BulletPrefab: Weapons/Pellet}
    - {kind: DroneMoveAbilityData, RunTriggerName: Run}
    - {kind: WaitAbilityData, TriggerName: Idle}
)";
    TestGame game(
        Battlefield({.content = {{"Templates/Moth", "template: Templates/Units/Drone\nDrone:" + abilities},
                                 {"Templates/Brute", "template: Templates/Units/BossGolem\nBoss:" + abilities}}}));
    // The drone is refused the attack, area attack, patrol and spawn abilities, the boss the two
    // drone ones. Dying, spawning clones, spawning loot and waiting pass for both.
    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Drone>("Templates/Moth")),
                ElementsAre(EndsWith("Moth.yaml:5: only a boss can have this ability"),
                            EndsWith("Moth.yaml:6: only a boss can have this ability"),
                            EndsWith("Moth.yaml:7: only a boss can have this ability"),
                            EndsWith("Moth.yaml:8: only a boss can have this ability")));
    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Boss>("Templates/Brute")),
                ElementsAre(EndsWith("Brute.yaml:11: only a drone can have this ability"),
                            EndsWith("Brute.yaml:12: only a drone can have this ability")));
    // The templates that Moth and Brute build on must pass with their own lists. They add nothing
    // to the log, so its six errors are four for the drone and two for the boss.
    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Drone>("Templates/Units/Drone")), testing::IsEmpty());
    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Boss>("Templates/Units/BossGolem")), testing::IsEmpty());
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(6));
}

TEST(AuthoringRules, NamedAnimationsMustExistAndSwingsMustRaiseTheirEvents) {
    // Some of these entries work only together. The asset Moth pairs the drone template
    // Templates/Moth with Armors/Odd, and that armour's trigger list names just Loop. So Loop is
    // reported on the armour, being unknown to the animations, and Die on the drone, being absent
    // from the armour's list.
    TestGame game(Battlefield(
        {.content = {
             {"Armors/Odd", "{template: Armors/Drone, Armor: {_triggerAnimationDatas: [{TriggerName: Loop}]}}"},
             {"Weapons/Odd",
              "{Weapon: {_useAnotherAttackAnimationTrigger: true, _newAttackAnimationTrigger: IsThrow}}"},
             {"Templates/Dancer",
              "{template: Templates/Units/Soldier, Clone: {_states: ["
              "{kind: MoveToTargetAIState, _startStateAnimName: Dance}, "
              "{kind: AttackAIState, _startStateAnimName: Run}]}}"},
             {"Templates/Moth",
              "{template: Templates/Units/Drone, Drone: {_abilityDatas: ["
              "{kind: DieAbilityData, TriggerName: Die}]}}"},
             {"Moth", "{kind: DroneBuffAsset, Id: Moth, Prefab: Templates/Moth, Armor: Armors/Odd}"},
         }}));

    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Armor>("Armors/Odd")),
                ElementsAre(HasSubstr("Animations/Drone has no trigger or bool \"Loop\"")));
    // Nothing in this test hands Weapons/Odd to the hero, yet its trigger is reported there,
    // because it is the hero's animations that lack it.
    EXPECT_THAT(MistakesOf(game.Hero()), ElementsAre(HasSubstr("Animations/Hero has no trigger or bool \"IsThrow\"")));
    // Dance fails because there is no such state. Run does exist, but an attack state plays it,
    // and such an animation must also raise its two events in the right order.
    EXPECT_THAT(
        MistakesOf(*Resources::LoadTemplate<Clone>("Templates/Dancer")),
        ElementsAre(HasSubstr("has no state \"Dance\""), HasSubstr("must raise AttackAnim and then EndAttackAnim")));
    EXPECT_THAT(MistakesOf(*Resources::LoadTemplate<Drone>("Templates/Moth")),
                ElementsAre(HasSubstr("lists no trigger \"Die\"")));
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(5));
}

}  // namespace
}  // namespace game
