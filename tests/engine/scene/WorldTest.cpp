/*
 * Drives the scene runtime through small scripted worlds and checks the order of what happens in
 * them. A test component writes its lifecycle hooks into one shared string, and the tests step the
 * world and compare what has gathered there since the string was last taken. Where creation is of
 * no interest, a test steps once and throws that part away first. Code that has to run inside a
 * frame is handed to the component as a one-shot action. Sequences write to the same string, while
 * delayed calls and tweens report through captured locals.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Tween.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;

/// What the probes of one application have seen, as "Name.hook " entries.
Global<std::string> trace;

// Empties the string as it reads it, so an expectation covers just what happened since the last
// call.
std::string TakeTrace() {
    return std::exchange(*trace, "");
}

class Probe final : public Component {
public:
    // The keys are optional, so "Probe: {}" gives order 0 and two empty references.
    void Describe(Fields& fields) override {
        fields.Optional("order", _order);
        fields.Optional("hides", _hides);
        fields.Optional("watches", _watches);
    }

    std::function<void()> onFrame;

private:
    int ExecutionOrder() const override { return _order; }
    void OnCreate() override {
        Note("create");
        // Switching another object off from here shows whether creation looks at the active flag
        // late enough to spare it.
        if (_hides) _hides->SetActive(false);
    }
    void OnSwitchedOn() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnFrame(float /*deltaTime*/) override {
        // The member is cleared before the call, so the action runs in one frame, and it may set a
        // new one for the next.
        if (onFrame) std::exchange(onFrame, nullptr)();
    }
    void OnSwitchedOff() override { Note("off"); }
    // Reads the neighbour's name during destruction, which works only while an object destroyed in
    // the same frame can still be reached.
    void OnDestroy() override { Note(_watches ? "destroy beside " + _watches->Name() : "destroy"); }

    void Note(const std::string& hook) { *trace += Owner().Name() + "." + hook + " "; }

    int _order = 0;
    Ref<Object> _hides;
    Ref<Object> _watches;
};

TestWorld Boot(const std::string& objects, support::Content content = {}) {
    return TestWorld(objects, std::move(content), support::RegistryOf<Probe>());
}

TEST(World, CreatesByExecutionOrderThenFileOrderAndSparesWhatIsSwitchedOff) {
    TestWorld world =
        Boot(R"([{name: A, Probe: {}}, {name: B, Probe: {}}, {name: First, Probe: {order: -1, hides: /B}}])");
    // First stands last in the file but has order -1, so it is created ahead of A and hides B
    // before B's turn comes. An object's "on" follows its own "create", before the next object is
    // created.
    EXPECT_EQ(TakeTrace(), "First.create First.on A.create A.on ");
    world.Step();
    EXPECT_EQ(TakeTrace(), "First.start A.start ");

    world.At("B").SetActive(true);
    world.At("B").SetActive(false);
    world.At("B").SetActive(true);
    world.Step(2);
    // Creation waited for the first switch-on. Three switches before the step still give one
    // create and one start, and the second step adds nothing.
    EXPECT_EQ(TakeTrace(), "B.create B.on B.off B.on B.start ");
}

TEST(World, DestructionWaitsForTheEndOfTheFrameAndSkipsWhatWasNeverCreated) {
    TestWorld world = Boot(R"([{name: A, Probe: {watches: /B}, children: [{name: Off, active: false, Probe: {}}]},
                               {name: B, Probe: {watches: /A}}])");
    world.Step();
    TakeTrace();
    const Ref<Probe> probe = world.Get<Probe>("A");

    // This child was inactive from the beginning and had no create, so its end must leave no entry
    // in the trace.
    world.At("A/Off").Destroy();
    world.At("A").Destroy();
    world.At("B").Destroy();
    EXPECT_TRUE(probe);
    world.Step();
    // Both "off" entries precede the first "destroy", and B can still name A although A's own
    // destroy hook has already run.
    EXPECT_EQ(TakeTrace(), "A.off B.off A.destroy beside B B.destroy beside A ");
    EXPECT_FALSE(probe);
}

TEST(World, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    TestWorld world = Boot("[{name: Top, children: [{name: A, Probe: {}}]}, {name: B, Probe: {}}]");
    bool wasReached = false;
    // Using an empty reference raises the exception. B comes after A in the file, so its action
    // shows that the frame went on.
    world.Get<Probe>("Top/A").onFrame = [] { Ref<Object>()->Destroy(); };
    world.Get<Probe>("B").onFrame = [&] { wasReached = true; };

    world.Step();
    EXPECT_TRUE(wasReached);
    EXPECT_EQ(world.log.TakeErrors("/Top/A: used a reference"), 1);
}

TEST(World, ASceneChangeFromInsideACallbackFinishesBeforeTheNextFrame) {
    TestWorld world = Boot(
        "[{name: Old, Probe: {}}, {name: Kept, Probe: {}}]",
        {{"Scenes/One", "objects: [{name: One, Probe: {}}]"}, {"Scenes/Two", "objects: [{name: Two, Probe: {}}]"}});
    world.At("Kept").KeepAcrossScenes();
    world.Step();
    TakeTrace();
    const Subscription watch =
        World::Current().OnSceneLoaded.Subscribe([](const std::string& name) { *trace += "[" + name + "] "; });
    // Three loads are asked for in one callback and carried out in that order within the same
    // step. The middle one fails with an error line and does not hold up the third.
    world.Get<Probe>("Old").onFrame = [] {
        World::Current().LoadScene("One");
        World::Current().LoadScene("../Missing");
        World::Current().LoadScene("Two", LoadMode::Additive);
    };

    world.Step();
    EXPECT_EQ(TakeTrace(), "Old.off Old.destroy One.create One.on [One] Two.create Two.on [Two] ");
    // Kept, One and Two; Old went with its scene.
    EXPECT_EQ(world.All<Probe>().size(), 3u);
    EXPECT_EQ(world.log.TakeErrors("no scene named ../Missing"), 1);
}

TEST(World, APlacedTemplateIsCreatedAtOnceWhereItWasAskedFor) {
    TestWorld world = Boot("[{name: Holder, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}]",
                           {{"Templates/Thing", "{position: [0, 0, 1], Probe: {}}"}});
    const auto thing = Resources::LoadTemplate<Probe>("Templates/Thing");
    EXPECT_TRUE(world.All<Probe>().empty());

    const Transform& relative = thing.Place({.parent = world.At("Holder").GetTransform()}).GetTransform();
    EXPECT_EQ(TakeTrace(), "Thing(Clone).create Thing(Clone).on ");
    // The template's (0, 0, 1) is doubled by the holder's scale to (0, 0, 2), turned by 90 degrees
    // to (2, 0, 0) and moved by 10 to (12, 0, 0).
    EXPECT_NEAR(glm::distance(relative.Position(), Vec3(12, 0, 0)), 0, 1e-5);

    // A position given here counts in world space: it survives both the detaching and the holder's
    // move, while the first copy follows the holder to (2, 0, 0).
    Object& absolute = thing.Place({.parent = world.At("Holder").GetTransform(), .position = Vec3(1, 2, 3)}).Owner();
    absolute.SetParent(nullptr);
    world.At("Holder").GetTransform().SetPosition(Vec3(0));
    EXPECT_NEAR(glm::distance(absolute.GetTransform().Position(), Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(relative.Position(), Vec3(2, 0, 0)), 0, 1e-5);
}

// The name is taken by value because the coroutine goes on after the caller's argument is gone.
Sequence Steps(std::string name, float wait) {
    *trace += name + "1 ";
    co_await Seconds(wait);
    *trace += name + "2 ";
}

TEST(Sequence, RunsAtOnceAndWaitsGameTimeButAtLeastAFrame) {
    TestWorld world = Boot("[{name: Host, Probe: {}}]");
    Probe& host = world.Get<Probe>();
    world.Step();
    TakeTrace();

    host.onFrame = [&] { host.StartSequence(Steps("zero", 0)); };
    const TaskHandle half = host.StartSequence(Steps("half", 0.5f));
    world.Step();
    EXPECT_EQ(TakeTrace(), "half1 zero1 ");

    Time::SetScale(0);
    // With the scale at 0 the half second stands still, but a wait of zero needs just another
    // frame and so ends here.
    world.RunFor(1);
    Time::SetScale(1);
    // One step before the pause, these 28 and the one below make the 30 steps that the half second
    // takes.
    world.Step(28);
    EXPECT_EQ(TakeTrace(), "zero2 ");
    world.Step();
    EXPECT_EQ(TakeTrace(), "half2 ");
    EXPECT_FALSE(half.IsRunning());
}

Sequence Outer(TaskHandle other) {
    co_await other;
    co_await Steps("part", 1);
    *trace += "done ";
}

TEST(Sequence, WaitsForOthersAndTakesOnlyItsOwnPartsDownWithIt) {
    TestWorld world = Boot("[{name: Host, Probe: {}}]");
    Probe& host = world.Get<Probe>();
    world.Step();
    TakeTrace();

    const TaskHandle other = host.StartSequence(Steps("other", 1));
    // Stopped while it waits for the other sequence, which must run on regardless.
    host.StartSequence(Outer(other)).Stop();
    const TaskHandle stoppedLater = host.StartSequence(Outer(other));
    host.StartSequence(Outer(other));
    world.RunFor(1.5f);
    // At 1.5 seconds this one is inside its own part, which stops with it. That is why the trace
    // has "part1" twice but "part2" and "done" once.
    stoppedLater.Stop();
    world.RunFor(1);
    EXPECT_EQ(TakeTrace(), "other1 other2 part1 part1 part2 done ");
}

Sequence Doing(std::function<void()> action) {
    // A sequence starts running inside StartSequence, so without this wait the action would run
    // before the caller has stored the handle that one of the endings stops.
    co_await NextFrame();
    action();
    co_await Steps("part", 0);
    *trace += "survived ";
}

TEST(Sequence, StopsAtItsNextWaitWhateverItDoesToItsHost) {
    TaskHandle handle;
    const std::function<void(Object&)> endings[] = {
        [](Object& host) { host.Destroy(); },
        [](Object& host) { host.SetActive(false); },
        [](Object& host) { host.SetActive(false), host.SetActive(true); },
        [&](Object& /*host*/) { handle.Stop(); },
        [](Object& /*host*/) { World::Current().LoadScene("Test"); },
    };
    for (const auto& ending : endings) {
        TestWorld world = Boot("[{name: Host, Probe: {}}]");
        handle = world.Get<Probe>().StartSequence(Doing([&] { ending(world.At("Host")); }));
        world.Step(5);
        // The action does not cut the sequence off on the spot: the nested part still writes
        // "part1", and the end comes at the wait after it. Switching the host off and on again
        // does not revive it.
        EXPECT_THAT(TakeTrace(), testing::AllOf(testing::HasSubstr("part1"), testing::Not(testing::HasSubstr("part2")),
                                                testing::Not(testing::HasSubstr("survived"))));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Sequence, AnExceptionEndsItWithAnErrorLine) {
    TestWorld world = Boot("[{name: Host, Probe: {}}]");
    const TaskHandle handle = world.Get<Probe>().StartSequence(Doing([] { throw std::runtime_error("broken"); }));
    world.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.log.TakeErrors("/Host: broken"), 1);
}

TEST(DelayedCall, GoesOnWhileItsOwnerIsOffAndEndsWithIt) {
    TestWorld world = Boot("[{name: Off, Probe: {}}, {name: Gone, Probe: {}}]");
    std::string calls;
    world.Get<Probe>("Off").CallAfter(1, [&] { calls += "game "; });
    world.Get<Probe>("Off").CallAfter(
        1, [&] { calls += "unscaled "; }, Clock::Unscaled);
    world.Get<Probe>("Gone").CallAfter(1, [&] { calls += "gone "; });
    world.At("Off").SetActive(false);
    world.At("Gone").DestroyAfter(0.5f);

    Time::SetScale(0.5f);
    world.RunFor(1);
    // At half scale one second brings the game clock to 0.5, so just the unscaled call is due. The
    // second one brings it to 1, by when Gone and its call no longer exist.
    EXPECT_EQ(calls, "unscaled ");
    world.RunFor(1);
    EXPECT_EQ(calls, "unscaled game ");
}

TEST(Tween, EasesCompletesLoopsAndIsCancelledByOwner) {
    TestWorld world("[{name: A}, {name: B}]");
    Transform& a = world.At("A").GetTransform();
    Transform& b = world.At("B").GetTransform();
    float swing = 0;
    int completions = 0;
    TweenMove(a, {4, 0, 0}, 1, {.curve = Ease::InQuad, .onComplete = [&] { ++completions; }});
    TweenRotation(a, FromEuler({0, 90, 0}), 1);
    TweenValue(a.Owner(), 0, 10, 1, [&](float value) { swing = value; },
               {.clock = Clock::Unscaled, .loop = Loop::PingPong});
    TweenScale(b, Vec3(3), 1, {.onComplete = [&] { ++completions; }});

    world.RunFor(0.5f);
    // Halfway, the quadratic curve gives 0.5 * 0.5 * 4 = 1, while the rotation without a curve
    // stands at 45 of 90 degrees.
    EXPECT_NEAR(a.Position().x, 1, 1e-4);
    EXPECT_NEAR(ToEuler(a.Rotation()).y, 45, 1e-2);
    CancelTweens(b.Owner());
    world.RunFor(0.5f);
    Time::SetScale(0);
    world.RunFor(0.25f);

    EXPECT_EQ(a.Position().x, 4);
    EXPECT_NEAR(b.LocalScale().x, 2, 1e-4);
    // The swing ignores the scale of 0 and has run 1.25 seconds: up to 10 and a quarter of the way
    // back. The scale of b stays at 2, halfway from 1 to 3, and its cancelled tween does not
    // report completion.
    EXPECT_NEAR(swing, 7.5f, 1e-3);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
