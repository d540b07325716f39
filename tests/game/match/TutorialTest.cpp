/*
 * Plays short tutorials through TutorialController and checks the order of steps, what is saved,
 * and the arrow, hands and message window that guide the player. Tutorial builds a scene with two
 * sequences, and Steps, Walk and Message write the text for their fields. The controller plays one
 * sequence at a time; a finished one is saved by name, and that list also holds the gates a test
 * opens. So one sequence can wait for another simply by naming it in a Gate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "game/combat/hero/Player.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/framework/core/Facade.h"
#include "game/match/MatchBed.h"
#include "game/match/modes/TeleportDestinationType.h"
#include "game/match/tutorial/TutorialArrow.h"
#include "game/match/tutorial/TutorialController.h"
#include "game/match/tutorial/TutorialHandUI.h"
#include "game/match/tutorial/TutorialSequence.h"
#include "game/match/tutorial/TutorialStep.h"
#include "game/match/tutorial/TutorialWaypointArrow.h"
#include "game/match/tutorial/UITutorialWindow.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// A tutorial of two sequences, named First and Second, with a target at (20, 0, 0) that faces down.
GameSetup Tutorial(const std::string& first,
                   const std::string& second = "_forceEndConditionData: null, _startConditionData: " + Gate("Never")) {
    // The text of each sequence is placed inside its component's braces, so it must be a plain
    // list of fields. By default the second one waits for a gate that no test opens. The goal is
    // turned by 90 degrees about x, which makes it face down.
    return {.objects = R"(
- {name: Tutorial, TutorialController: {_tutorialArrow: ../Arrow, _sequences: [../First, ../Second]}}
- name: Arrow
  TutorialArrow: {_view: View, _moveSpeed: 50, _rotationSpeed: 20,
                  _data: {DefaultChangeOffsetDistance: 4, LongChangeOffsetDistance: 12}}
  children: [{name: View}]
- {name: Goal, position: [20, 0, 0], rotation: [90, 0, 0], BoxCollider: {size: 2, trigger: true}, PlayerChecker: {},
   GoToTarget: {_playerChecker: ., _tutorialArrowTarget: .}}
- {name: First, TutorialSequence: {_name: First, )" +
                       first + "}}\n- {name: Second, TutorialSequence: {_name: Second, " + second + "}}"};
}

// The null matters: a sequence that leaves the force-end condition out counts as one the player is
// already past and is completed unseen.
std::string Steps(const std::string& steps) {
    return "_forceEndConditionData: null, _steps: [" + steps + "]";
}

// Complete once the hero reaches the goal's trigger. The fields choose how the arrow behaves.
std::string Walk(const std::string& fields = "_tutorialArrowType: Any") {
    return "{kind: GoToTargetTutorialStep, _name: Walk, _goToTarget: ../Goal, IsCompleteByNearObject: true, " + fields +
           "}";
}

// The text doubles as the step's name and stands unquoted, so keep it to a simple word.
std::string Message(const std::string& text) {
    return "{kind: ShowUITutorialStep, _name: " + text + ", _text: " + text + "}";
}

// Gives "none" when no sequence plays, so tests can compare strings without a null check.
std::string CurrentStep() {
    const TutorialSequence* sequence = TutorialController::Instance().CurrentSequence();
    return sequence != nullptr ? sequence->CurrentStep()->Name() : "none";
}

const SavedStrings& Completed() {
    return Facade::State().TutorialState.CompletedTutorialSequenceNames;
}

void CloseMessage(TestGame& game) {
    game.Tap(game.Get<UITutorialWindow>().CloseButton());
}

TEST(Tutorial, PlaysItsStepsInOrderAndOnlyOnce) {
    // Takes one step of nearly each kind: a message, one that passes by itself, a walk, one with a
    // hand that waits for a gate, and a teleport. The second sequence has no steps and starts when
    // the first is completed.
    TestGame game(Tutorial(Steps(Message("Hello") + ", {kind: DummyTutorialStep, _name: Mark}, " + Walk() +
                                 ", {kind: GoToTargetTutorialStep, _name: Build, _tutorialHandType: "
                                 "BuyCloneSpawnBuilding, _completeConditionData: " +
                                 Gate("Built") + "}, {kind: TeleportTutorialStep, _name: Go, _destinationType: Arena}"),
                           Steps("") + ", _startConditionData: " + Gate("First")));
    EXPECT_EQ(game.Get<UITutorialWindow>().Owner().FindInChildren<engine::Text>()->GetText(), "Hello");
    CloseMessage(game);
    EXPECT_THAT(game.All<UITutorialWindow>(), IsEmpty());
    // The dummy step between the message and the walk is already behind.
    EXPECT_EQ(CurrentStep(), "Walk");
    EXPECT_THAT(game.All<TutorialHandUI>(), IsEmpty());

    game.MoveHero({20, 0, 0});
    EXPECT_EQ(CurrentStep(), "Build");
    // The Build step has no target, so the arrow goes and the hand comes.
    EXPECT_FALSE(game.At("Test/Arrow/View").IsActive());
    EXPECT_THAT(game.All<TutorialHandUI>(), SizeIs(1));
    Open("Built");
    EXPECT_EQ(CurrentStep(), "Go");
    EXPECT_THAT(game.All<TutorialHandUI>(), IsEmpty());

    HeroData().SetTeleportDestinationType(TeleportDestinationType::Arena);
    game.Step();
    // "Built" is the gate opened above, kept in the same list as the sequences.
    EXPECT_THAT(Completed(), ElementsAre("Built", "First", "Second")) << "a sequence without steps completes at once";
    game.Restart();
    EXPECT_EQ(CurrentStep(), "none");
    // Five steps make five events: the restart adds none, and neither does the empty sequence. Ids
    // count from 0, and the dummy step is reported although it passes at once.
    ASSERT_THAT(game.Events("Tutorial step"), SizeIs(5));
    EXPECT_EQ(game.Events("Tutorial step")[1], "Tutorial step {sequence_name: First, step_id: 1, step_name: Mark}");
}

TEST(Tutorial, OneSequencePlaysAtATimeAndAnInterruptedOneStartsOver) {
    TestGame game(Tutorial(Steps(Message("One") + ", " + Message("Two")), Steps(Message("Three"))));
    CloseMessage(game);
    // Leaving at the second message loses the place within the sequence, so "One" is shown again.
    // The second sequence begins only after the first is completed.
    game.Restart();
    for (const char* step : {"One", "Two", "Three"}) {
        EXPECT_EQ(CurrentStep(), step);
        CloseMessage(game);
    }
    EXPECT_THAT(Completed(), ElementsAre("First", "Second"));
}

TEST(Tutorial, TheIncomeStepWaitsForItsOwnPile) {
    GameSetup setup =
        Tutorial(Steps("{kind: GetPassiveIncomeTutorialStep, _name: Collect, _itemAsset: ItemAssets/Coin}"));
    // Adds to the scene's list, so the text must begin on a new line with a list dash. Both piles
    // lie away from the goal, and each has a different item.
    setup.objects += R"(
- name: Piles
  PassiveIncomeController:
    _passiveIncomeDatas:
      - {ItemAsset: ItemAssets/Coin, PlayerChecker: A/Heap, Text: A/Tray/Rate/Text, MaxInfoObject: A/Full, MaxTime: 60}
      - {ItemAsset: ItemAssets/Gem, PlayerChecker: B/Heap, Text: B/Tray/Rate/Text, MaxInfoObject: B/Full, MaxTime: 60}
  children:
    - {name: A, template: Templates/Buildings/Pile, position: [-10, 0, 0]}
    - {name: B, template: Templates/Buildings/Pile, position: [-20, 0, 0]})";
    TestGame game(setup);
    PassiveIncomeController::Instance().AddIncomePerSecond({Facade::Settings().CoinAsset, 1});
    PassiveIncomeController::Instance().AddIncomePerSecond({Facade::Settings().GemAsset, 1});
    // Gives both piles time to gather something to collect.
    game.RunFor(Facade::Settings().ShowPassiveIncomeInterval + 2);

    const double gems = Count("Gem");
    // The gem pile pays out but leaves the step open, as the step asks for coins. Only the second
    // pile completes it.
    game.MoveHero({-20, 0, 0});
    EXPECT_GT(Count("Gem"), gems);
    EXPECT_EQ(CurrentStep(), "Collect");
    game.MoveHero({-10, 0, 0});
    EXPECT_THAT(Completed(), ElementsAre("First"));
}

TEST(Tutorial, ASequenceThatThePlayerIsPastCountsAsCompleted) {
    // The first sequence has no force-end field, so it is completed at the start without showing
    // its message, and the second begins right away.
    const TestGame game(Tutorial("_steps: [" + Message("Unseen") + "]", Steps(Walk())));
    EXPECT_THAT(Completed(), ElementsAre("First"));
    EXPECT_THAT(game.Events("Tutorial sequence completed"), ElementsAre(EndsWith("First, force: true}")));
    EXPECT_EQ(CurrentStep(), "Walk");
}

TEST(TutorialPointers, AStepWithATargetLeadsTheWayWithoutAnArrowWhenTheSceneHasNone) {
    GameSetup setup = Tutorial(Steps(Walk()), Steps(""));
    // Cuts out the controller's reference to the arrow; 26 is the length of that text with its
    // comma and space. The step must still start and complete.
    setup.objects.replace(setup.objects.find("_tutorialArrow: ../Arrow, "), 26, "");
    TestGame game(setup);
    EXPECT_EQ(CurrentStep(), "Walk");
    game.MoveHero({20, 0, 0});
    game.RunFor(1);
    EXPECT_THAT(Completed(), ElementsAre("First", "Second"));
}

TEST(TutorialPointers, TheArrowLeadsFromBesideTheHeroAndThenMarksTheTarget) {
    struct Case {
        std::string fields;
        bool isShown;
        float xAtTenMetres;
    };
    // At x = 10 the goal is 10 away. That is beyond the default distance of 4, so the first arrow
    // stays with the hero at 10. It is within the long distance of 12, so the second is already at
    // the target at 20, and hidden.
    for (const Case& step : {Case{"_tutorialArrowType: Any", true, 10}, Case{"_tutorialArrowRange: Long", false, 20}}) {
        TestGame game(Tutorial(Steps(Walk(step.fields)), Steps("")));
        const engine::Transform& arrow = game.At("Test/Arrow").GetTransform();
        EXPECT_GT(arrow.Forward().x, 0.99f);
        game.MoveHero({10, 0, 0});
        // The arrow moves and turns at a limited speed and needs time to settle before it is
        // measured.
        game.RunFor(1);
        EXPECT_EQ(game.At("Test/Arrow/View").IsActive(), step.isShown);
        EXPECT_NEAR(arrow.Position().x, step.xAtTenMetres, 0.01);

        // Only 3 from the goal, which is within both distances, but short of the trigger that
        // spans 19 to 21, so the step stays open. The arrow hangs 1 above the goal and points down
        // as the goal does.
        game.MoveHero({17, 0, 0});
        game.RunFor(1);
        EXPECT_EQ(arrow.Position(), engine::Vec3(20, 1, 0));
        EXPECT_LT(arrow.Forward().y, -0.99f);
    }
}

TEST(TutorialPointers, QueuedMessagesShowInTurnAndEachIsAnsweredOnce) {
    TestGame game;
    UITutorialWindow& window = game.Get<UITutorialWindow>();
    std::string closed;
    // The second message waits until the first is closed. Each callback copies its own text but
    // shares the one string, which thus records the order of the answers.
    for (const char* text : {"a", "b"}) window.Init(text, nullptr, [&closed, text] { closed += text; });
    // The third click finds no message left and must not run the last callback again.
    for (const char* expected : {"a", "ab", "ab"}) {
        window.CloseButton().Click();
        EXPECT_EQ(closed, expected);
    }
}

TEST(TutorialPointers, ASecondHandOfATypeIsRefusedAndAWaypointStartsHidden) {
    TestGame game({.objects = "[{name: Hand, TutorialHandUI: {_tutorialHandType: BuyCloneSpawnBuilding}}, "
                              "{name: Waypoint, TutorialWaypointArrow: {}}]"});
    EXPECT_EQ(game.log.TakeErrors("contains tutorial hand with type = BuyCloneSpawnBuilding"), 1);
    // Destroying the refused hand must not remove the entry of the one that was there first, which
    // is why that one can still be shown afterwards.
    game.At("Test/Hand").Destroy();
    game.Step();
    TutorialController::Instance().UpdateHandVisibility(TutorialHandType::BuyCloneSpawnBuilding, true);
    EXPECT_THAT(game.All<TutorialHandUI>(), SizeIs(1)) << "the refused hand takes nothing along when it goes";

    // All finds only active objects while Get also reaches a hidden one, so Show can be called on
    // it here.
    EXPECT_THAT(game.All<TutorialWaypointArrow>(), IsEmpty());
    game.Get<TutorialWaypointArrow>().Show();
    EXPECT_THAT(game.All<TutorialWaypointArrow>(), SizeIs(1));
}

}  // namespace
}  // namespace game
