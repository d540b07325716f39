/*
 * Checks events, weak references, process-wide state, time, angles, curves and colours through
 * their public calls. The event cases collect calls in a string or counter, so one comparison
 * proves who was called and in which order. Cases that need a running application hold a
 * TestWorld, and globals are expected to start afresh with each one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;

TEST(Event, ARaiseWalksTheReceiversItBeganWithAndSkipsThoseDropped) {
    Event<> event;
    std::string calls;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&] {
        calls += "1";
        second.End();
        // Joining in mid-raise, late has to wait for the second raise, which adds 1, 3 and L. The
        // IsActive check keeps that raise from subscribing it again.
        if (!late.IsActive()) late = event.Subscribe([&] { calls += "L"; });
    });
    second = event.Subscribe([&] { calls += "2"; });
    const Subscription third = event.Subscribe([&] { calls += "3"; });

    event.Raise();
    EXPECT_EQ(calls, "13");
    event.Raise();
    EXPECT_EQ(calls, "1313L");
}

TEST(Event, AReceiverThatEndsItselfMissesANestedRaise) {
    Event<int> event;
    std::string calls;
    Subscription once;
    // The name is too long for the usual in-place string buffer, so reading it after End() and the
    // nested raise shows that the running receiver still owns its captures. The nested raise
    // writes 1, this receiver a, the outer raise 0.
    once = event.Subscribe([&, name = std::string("a receiver with a name of its own")](int depth) {
        once.End();
        event.Raise(depth + 1);
        calls += name.substr(0, 1);
    });
    const Subscription other = event.Subscribe([&](int depth) { calls += std::to_string(depth); });

    event.Raise(0);
    EXPECT_EQ(calls, "1a0");
}

TEST(Event, AReceiverMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> event;
        Subscription own;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // Destroys the event and the running receiver's own subscription in mid-raise; after must
    // still be called, and then outlives its event.
    owner->own = owner->event.Subscribe([&] { owner.reset(); });
    const Subscription after = owner->event.Subscribe([&] { ++calls; });

    owner->event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheMemoryIsReused) {
    struct Thing : Tracked {
        int member = 7;
    };
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> whole = *thing;
    const Ref<int> member(*thing, thing->member);
    EXPECT_EQ(*member, 7);

    thing.reset();
    // The new Thing may land at the old address, where a bare pointer would seem valid again.
    thing = std::make_unique<Thing>();
    EXPECT_FALSE(whole);
    EXPECT_EQ(member.Get(), nullptr);
    EXPECT_THROW(static_cast<void>(whole->member), std::logic_error);
}

TEST(Application, TwoInOneProcessShareNothing) {
    static Global<int> counter;
    static StaticEvent<> event;
    int calls = 0;
    Subscription leaked;
    std::vector<int> draws;

    for (int run = 0; run < 2; ++run) {
        TestWorld world("[{name: Kept}]");
        EXPECT_EQ((*counter)++, 0);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(WallClock::Now(), TestWorld::StartTime);
        EXPECT_EQ(World::Current().Root().Children().size(), 1u);
        // Raised before subscribing: in the second run leaked still holds the first world's
        // subscription, and a call through it would spoil the count.
        event.Raise();
        draws.push_back(Random::Range(0, 1'000'000));

        leaked = event.Subscribe([&] { ++calls; });
        world.At("Kept").KeepAcrossScenes();
        world.RunFor(1);
        Time::SetScale(0);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(Object::LiveCount(), 0u);
}

TEST(Time, ALongFrameIsClampedButTheWallClockIsNot) {
    TestWorld world;
    world.RunFrame(30);
    EXPECT_EQ(Time::DeltaTime(), Time::LongestFrame);
    EXPECT_EQ(WallClock::Now(), TestWorld::StartTime + 30);
}

TEST(Math, SpaceIsLeftHandedAndAnglesReadBack) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Forward).x, 1, 1e-6);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * Forward).y, -1, 1e-6);
    EXPECT_NEAR(glm::distance(ToEuler(FromEuler({20, -130, 45})), Vec3(20, -130, 45)), 0, 1e-3);
    EXPECT_NEAR(AngleBetween(LookRotation({1, 2, -3}) * Forward, {1, 2, -3}), 0, 0.05);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Curve, JoinsItsKeysAndHoldsItsEnds) {
    const Curve curve({{1, 10}, {2, 30}, {4, 0}});
    // Outside the keys the end values hold; between them the line is straight, so 1.5 lies halfway
    // from 10 to 30 and gives 20.
    for (const auto& [time, value] : {std::pair(0.0f, 10.0f), {1.5f, 20.0f}, {3.0f, 15.0f}, {9.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_EQ(curve.EndTime(), 4);
    EXPECT_EQ(Curve(Ease::OutElastic).Evaluate(1), 1);
    EXPECT_FLOAT_EQ(Curve(Ease::OutQuad).Evaluate(0.5f), 0.75f);
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::FromHex("#ff8000")->ToHex(), "#FF8000FF");
    EXPECT_EQ(Color::FromHex("#01020304")->ToHex(), "#01020304");
    // The last text has the right length, but a parser that takes signs could read it as a number.
    for (const char* text : {"ff8000", "#ff80", "#gg8000", "#-f8000"}) EXPECT_FALSE(Color::FromHex(text)) << text;
}

}  // namespace
}  // namespace engine
