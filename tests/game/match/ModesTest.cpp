/*
 * Checks how the game changes its mode and how units change their area. Modes are started
 * directly, by a button and by triggers the hero walks into, and are read back from
 * `GameModeManager`; areas are changed by pads and changers and read back from the unit's data.
 * Objects come from small YAML beds and are found under "Test/", and the recorded events show
 * which changes are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneFactory.h"
#include "game/framework/core/AssetsManager.h"
#include "game/match/MatchBed.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/modes/SecondFloorVisibility.h"
#include "game/match/modes/Teleport.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

using Area = TeleportDestinationType;

// The pad stays hidden until `Open("Pad")`. It stands at x = 10 and its exit at z = 30, so a
// position alone tells whether a unit went through.
const std::string Pad = R"(
- {name: Exit, position: [0, 0, 30]}
- name: Pad
  position: [10, 0, 0]
  BoxCollider: {size: 3, trigger: true}
  Teleport: {_toPoint: ../Exit, _teleportDestinationType: Arena, _progressBarUI: Bar, _showConditions: [)" +
                        Gate("Pad") + R"(]}
  children: [{name: Bar, Image: {}, ProgressBarUI: {FillImage: .}}]
)";

TEST(GameModes, AChangeIsAnnouncedOnceButReportedEveryTime) {
    TestGame game;
    std::vector<GameMode> announced;
    const auto watch = GameModeManager::OnModeUpdated.Subscribe([&](GameMode mode) {
        EXPECT_EQ(GameModeManager::Mode(), mode);
        announced.push_back(mode);
    });

    // Causes no announcement, as the list at the end shows: the game is in play mode already.
    GameModeManager::StartPlay();
    GameModeManager::StartMode(GameMode::Shop);
    GameModeManager::StartMode(GameMode::Shop);
    // A refused mode must throw and leave no trace in the list of announcements.
    EXPECT_THROW(GameModeManager::StartMode(GameMode::Building), std::out_of_range);
    EXPECT_THROW(GameModeManager::StartMode(GameMode::None), std::out_of_range);
    GameModeManager::StartMode(GameMode::Play);
    // Forgets the mode without announcing it, so the next start of play counts as a change and
    // gives the second `Play` in the list.
    GameModeManager::Clear();
    GameModeManager::StartPlay();

    EXPECT_THAT(announced, ElementsAre(GameMode::Shop, GameMode::Play, GameMode::Play));
    // The repeated start of the shop is announced once but leaves two events.
    EXPECT_THAT(game.Events("Shop mode on"), SizeIs(2));
}

TEST(GameModes, AButtonAppearsWithItsConditionAndStartsItsMode) {
    TestGame game({.objects = "[{name: Key, Button: {}, StartModeButton: {_startGameMode: Settings, _button: ., "
                              "_showCondition: " +
                              Gate("Key") + "}}]"});
    EXPECT_FALSE(game.At("Test/Key").IsActive());
    Open("Key");
    // Follows `Open` with no step between, so the button must react to the condition itself.
    EXPECT_TRUE(game.At("Test/Key").IsActive());
    game.Get<engine::Button>("Test/Key").Click();
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Settings);
}

TEST(GameModes, OnlyTheBarIsShutToTheRobotSuit) {
    TestGame game({.objects = R"(
- {name: Bar, position: [10, 0, 0], BoxCollider: {size: 3, trigger: true}, PlayerChecker: {},
   StartModeTrigger: {_startGameMode: Bar, _checker: .}}
- {name: Board, position: [20, 0, 0], BoxCollider: {size: 3, trigger: true}, PlayerChecker: {},
   StartModeTrigger: {_startGameMode: Scoreboard, _checker: .}})"});
    game.MoveHero({10, 0, 0});
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Bar);
    // Back to play and off the trigger, so that the next visit is a fresh entry and a mode left
    // over from this one cannot pass for its result.
    GameModeManager::StartPlay();
    game.MoveHero({0, 0, 0});

    // Bar and Board differ in their mode but not in how they are triggered, so the suit alone
    // accounts for the different outcome.
    BuffController::Instance().AddBuff(*AssetsManager::TryGetBuffAsset("Robot"));
    game.MoveHero({10, 0, 0});
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Play);
    game.MoveHero({20, 0, 0});
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Scoreboard);
}

TEST(Teleports, TheHeroMustStandOnAShownPadForTheWholeHold) {
    TestGame game({.objects = Pad, .patches = {{"GeneralSettings", "PlayerTeleportTime: 1"}}});
    game.MoveHero({10, 0, 0});
    // Longer than the hold of 1 second, so a pad that worked while hidden would have sent the hero
    // off.
    game.RunFor(1.5f);
    EXPECT_EQ(HeroData().TeleportDestinationType(), Area::Base) << "the pad is still hidden";

    Open("Pad");
    // The hero already stands on the pad when it appears and the hold starts without a new entry.
    // At 0.85 of 1 second it is still running.
    game.RunFor(0.85f);
    EXPECT_TRUE(game.At("Test/Pad/Bar").IsActive());
    game.MoveHero({0, 0, 0});
    EXPECT_FALSE(game.At("Test/Pad/Bar").IsActive());
    game.MoveHero({10, 0, 0});
    // Two stays of 0.85 add up to 1.7 seconds, which would be enough if the first one still
    // counted.
    game.RunFor(0.85f);
    EXPECT_EQ(HeroData().TeleportDestinationType(), Area::Base) << "stepping off starts the hold over";

    // Now 0.85 + 0.3 = 1.15 seconds in one stay, just past the hold.
    game.RunFor(0.3f);
    EXPECT_EQ(HeroData().TeleportDestinationType(), Area::Arena);
    EXPECT_NEAR(game.Hero().WorldPosition().z, 30, 0.01);
    EXPECT_FALSE(game.At("Test/Pad/Bar").IsActive());
    EXPECT_THAT(game.Events("Player teleport"), ElementsAre(HasSubstr("Arena")));
}

TEST(Teleports, ACloneGoesThroughAtOnceAndUnreported) {
    TestGame game({.objects = Pad});
    Open("Pad");
    const auto miner = CloneFactory::CreatePlayerSpawnCloneData(
        engine::Resources::LoadTemplate<Clone>("Templates/Units/Miner"), CloneSide::Player,
        CloneTargetType::MiningObject, game.At("Test/Pad").GetTransform(), nullptr, 0, 0);
    const Clone& clone = CloneFactory::CreateClone(*miner, nullptr, false);
    // A few frames are enough for a clone, whereas the hero has to wait out the hold.
    game.Step(3);
    EXPECT_EQ(clone.Data()->TeleportDestinationType(), Area::Arena);
    // The tolerance is wider than the hero's, since the clone may have moved since its arrival.
    EXPECT_NEAR(clone.GetTransform().Position().z, 30, 0.5);
    EXPECT_THAT(game.Events("Player teleport"), IsEmpty());
}

TEST(Teleports, LeavingAChangerSetsTheAreaAndTheSecondFloorFollows) {
    TestGame game({.objects = R"(
- {name: Up, position: [10, 0, 0], BoxCollider: {size: 3, trigger: true},
   TeleportDestinationChanger: {_teleportDestinationType: SecondFloor}}
- {name: Roof, SecondFloorVisibility: {}})"});
    game.MoveHero({10, 0, 0});
    // Standing inside the changer does nothing yet; the area is set on the way out.
    EXPECT_FALSE(game.At("Test/Roof").IsActive());
    // The second pass crosses the changer with the area already set, which must change nothing and
    // report nothing.
    for (int pass = 0; pass < 2; ++pass) {
        game.MoveHero({10, 0, 0});
        game.MoveHero({20, 0, 0});
        EXPECT_EQ(HeroData().TeleportDestinationType(), Area::SecondFloor);
        EXPECT_TRUE(game.At("Test/Roof").IsActive());
    }
    EXPECT_THAT(game.Events("Player teleport"), SizeIs(1)) << "a unit that is in the area already is left alone";

    // Set without any changer, which shows that the roof follows the hero's data and not the
    // trigger.
    HeroData().SetTeleportDestinationType(Area::Base);
    EXPECT_FALSE(game.At("Test/Roof").IsActive());
}

TEST(Teleports, TheSecondFloorsLooksMayHoldNoCollider) {
    TestGame game({.objects = R"(
- name: Terrace
  SecondFloorVisibility: {}
  children:
    - {name: Lamp, ModelRenderer: {model: {parts: [{shape: Box}]}}}
    - {name: Crate, children: [{name: Lid, BoxCollider: {size: 1}}]}
- {name: Banners, SecondFloorVisibility: {}, children: [{name: Banner, ModelRenderer: {model: {parts: [{shape: Box}]}}}]})"});
    engine::Mistakes mistakes;
    game.Get<SecondFloorVisibility>("Test/Terrace").Check(mistakes);
    game.Get<SecondFloorVisibility>("Test/Banners").Check(mistakes);
    // The lid lies two levels below the terrace, so the check has to search all descendants. The
    // banners add no line, as they have no collider.
    EXPECT_THAT(mistakes.Lines(), ElementsAre(HasSubstr("Lid has a collider")));
    EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace game
