/*
 * Checks how the animator turns clips into joint transforms, events and changes of state, on a
 * small figure built from text. The fixture's world holds the figure, a Listener that records the
 * events it hears, and a camera that is switched off at first. The expected numbers come from the
 * clips in Controllers and the rest pose in the fixture, so a change to either moves them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/animation/Track.h"
#include "engine/content/Resources.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Listener final : public Component, public IAnimationEvents {
public:
    // Records the name before reacting, so an event whose reaction leaves the state still counts
    // as heard.
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        react(name);
    }

    std::vector<std::string> heard;
    std::function<void(std::string_view)> react = [](std::string_view) {};
};

// Event times are fractions of the clip: with length 0.5, Blow at 0.4 falls at 0.2 seconds. Run
// also moves a Tail, which the figure does not have, and the joint named by a dot in Die is the
// animator's own object.
const support::Content Controllers{
    {"Swing", R"({kind: AnimationClip, length: 0.5, loop: true, events: {Blow: 0.4, End: 1}, joints: {Arm: {z: 3}}})"},
    {"Fighter", R"(
kind: AnimatorController
states:
  Idle: {}
  Run: {clip: {loop: true, joints: {Leg: {x: [0, 1, 0], scale: 2}, Arm: {z: -1}, Tail: {y: 1}}}}
  Attack: {clip: Swing, speedParameter: haste}
  Roar: {trigger: Angry, next: Run, clip: {length: 0.5}}
  Die: {fade: 0, clip: {joints: {.: {pitch: {0.5: 0, 1: 90}}}}}
overlay:
  Rest: {}
  Swing: {clip: Swing, while: IsAttack})"},
    {"Statue", "{kind: AnimatorController, states: {Still: {}}, shows: [Cape]}"}};

class AnimatorTest : public testing::Test {
protected:
    Vec3 Local(std::string_view joint) const { return world.At(joint).GetTransform().LocalPosition(); }

    support::TestWorld world{R"([
        {name: Figure, Animator: {controller: Fighter, cullRadius: 1}, Listener: {}, children: [
            {name: Leg, position: [5, 0, 0], scale: 3}, {name: Body, children: [{name: Arm}, {name: Cape, active: false}]}]},
        {name: Eye, active: false, position: [0, 0, 20], Camera: {}}])",
                             Controllers, support::RegistryOf<Listener>()};
    Animator& animator = world.Get<Animator>();
    Listener& listener = world.Get<Listener>();
};

TEST(Tracks, PassSmoothlyThroughTheirKeysWithoutOvershootAndSpinEvenly) {
    const Track swing({{0, 0}, {0.1f, 10}, {0.2f, 11}, {0.6f, 11}});
    float before = 0;
    for (float time = 0; time < 1; time += 0.01f) {
        const float value = swing.ValueAt(time, false);
        EXPECT_GE(value, before - 1e-5);
        EXPECT_LE(before = value, 11.00001);
    }
    EXPECT_FLOAT_EQ(swing.ValueAt(0.1f, false), 10);
    // Looping joins the last key at 0.6 to the first one at 1, so 0.8 lies halfway from 11 back to
    // 0.
    EXPECT_NEAR(swing.ValueAt(0.8f, true), 5.5, 1e-4);
    EXPECT_NEAR(Track({{0, 0}, {1, 360}}).ValueAt(0.1f, true), 36, 1e-3);
}

TEST_F(AnimatorTest, ClipsMoveJointsFromTheirRestPoseAndFadeInAndOut) {
    animator.Play("Run");
    world.Step(3);
    // Three steps are half of the fade, so the arm has gone half of the way to -1.
    EXPECT_NEAR(Local("Figure/Body/Arm").z, -0.5, 0.01);
    world.Step(27);
    // After 30 steps the clip is halfway, at the middle key of x: rest 5 plus 1. Scale multiplies
    // instead: 3 times 2.
    EXPECT_NEAR(Local("Figure/Leg").x, 6, 0.001);
    EXPECT_EQ(world.At("Figure/Leg").GetTransform().LocalScale(), Vec3(6));

    animator.Play("Idle");
    world.Step(3);
    EXPECT_NEAR(Local("Figure/Leg").x, 5.5, 0.01);
    world.Step(4);
    EXPECT_EQ(Local("Figure/Leg").x, 5);
}

TEST_F(AnimatorTest, PlayLeavesARunningStateAloneAndAClipThatDoesNotLoopHoldsItsEnd) {
    const auto pitch = [&] { return AngleBetween(animator.GetTransform().Up(), Up); };
    animator.Play("Die");
    world.Step(45);
    animator.Play("Die");
    world.Step(60);
    EXPECT_NEAR(pitch(), 90, 0.1);

    animator.PlayFromStart("Die");
    // There is no pitch yet, since the first key is at 0.5; with a fade of 0, nothing of the
    // fallen pose is blended in.
    world.Step();
    EXPECT_NEAR(pitch(), 0, 0.1);

    animator.Play("Dance");
    EXPECT_EQ(animator.CurrentState(), "Die");
    EXPECT_EQ(world.log.Count("no animation state Dance"), 1);
}

TEST_F(AnimatorTest, EventsComeOncePerCycleHoweverLongTheFrameAndEvenOutOfView) {
    world.At("Eye").SetActive(true);
    animator.Play("Attack");
    animator.SetFloat("haste", 12.5f);
    world.RunFrame(0.1f);
    // A frame of 0.1 seconds at speed 12.5 plays 1.25 seconds, or 2.5 cycles: Blow at 0.4, 1.4 and
    // 2.4, End at 1 and 2.
    EXPECT_THAT(listener.heard, ElementsAre("Blow", "End", "Blow", "End", "Blow"));
    // The figure is behind the camera, so its joints stay unposed though the events came.
    EXPECT_EQ(Local("Figure/Body/Arm").z, 0);

    world.At("Eye").GetTransform().SetPosition({0, 0, -20});
    world.Step();
    EXPECT_EQ(Local("Figure/Body/Arm").z, 3);
}

TEST_F(AnimatorTest, AReceiverThatLeavesTheStateOrSwapsTheControllerHearsNoMore) {
    // The swap must come last: Statue has no Attack state for another round to play.
    const std::vector<std::function<void()>> reactions{
        [&] { animator.Play("Idle"); }, [&] { animator.SetController(Resources::Load<AnimatorController>("Statue")); }};
    for (const auto& reaction : reactions) {
        listener.heard.clear();
        listener.react = [&](std::string_view) { reaction(); };
        animator.Play("Attack");
        animator.SetFloat("haste", 20);
        // Four cycles fit into this frame, so eight events would come if the first Blow did not
        // end them.
        world.RunFrame(0.1f);
        world.RunFor(1);
        EXPECT_THAT(listener.heard, ElementsAre("Blow"));
        EXPECT_EQ(Local("Figure/Body/Arm").z, 0);
    }
    EXPECT_EQ(animator.CurrentState(), "Still");
    EXPECT_TRUE(world.At("Figure/Body/Cape").IsActive());
}

TEST_F(AnimatorTest, TheOverlaySwingsTheArmWhileTheLegsRunUntilItsBoolIsCleared) {
    // Blow leaves the bool true and End clears it, so the looping swing ends after one cycle.
    listener.react = [&](std::string_view name) { animator.SetBool("IsAttack", name != "End"); };
    animator.Play("Run");
    animator.SetBool("IsAttack", true);
    world.Step(15);
    EXPECT_EQ(Local("Figure/Body/Arm").z, 3);
    EXPECT_NEAR(Local("Figure/Leg").x, 5.5, 0.001);

    world.RunFor(2);
    EXPECT_THAT(listener.heard, ElementsAre("Blow", "End"));
    EXPECT_EQ(Local("Figure/Body/Arm").z, -1);
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceUnlessItIsResetFirst) {
    animator.SetTrigger("Angry");
    animator.ResetTrigger("Angry");
    world.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Angry");
    world.Step();
    EXPECT_EQ(animator.CurrentState(), "Roar");
    world.RunFor(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Run");
}

// FindStateOf looks a state up by its trigger or its bool, in the overlay too; FindState goes by
// name.
TEST_F(AnimatorTest, AControllerTellsWhatItHas) {
    const AnimatorController& controller = *animator.Controller();
    EXPECT_EQ(controller.FindStateOf("Angry"), controller.FindState("Roar"));
    EXPECT_EQ(controller.FindStateOf("Roar"), nullptr);
    EXPECT_EQ(controller.FindState("Angry"), nullptr);
    EXPECT_THAT(controller.EventsOf(*controller.FindStateOf("IsAttack")), ElementsAre("Blow", "End"));
}

TEST(AnimationClips, MistakesInKeysAreReported) {
    support::TestWorld world("[]", {{"Clip", "{kind: AnimationClip, joints: {Arm: {bend: 1, x: {0.5: 1, 0.2: 0}}}}"}});
    Resources::Load<Asset>("Clip");
    EXPECT_EQ(world.log.TakeErrors("unknown channel bend"), 1);
    EXPECT_EQ(world.log.TakeErrors("the times of x must rise"), 1);
}

}  // namespace
}  // namespace engine
