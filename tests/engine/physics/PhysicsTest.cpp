/*
 * Runs overlaps, closest points, rays, walking and free bodies in small scenes and compares the
 * results with figures worked out by hand. Two components made for the tests do the work inside
 * the world: Sensor records overlap callbacks as text, and Legs asks its body to move in each
 * physics step. Both are handed to the TestWorld in a registry, so scene text can name them. One
 * Step is a sixtieth of a second, which turns step counts into distances: 120 steps at 3 units a
 * second make 6.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its overlaps as "+Other" and "-Other".
class Sensor final : public Component {
public:
    // Empties the list as it reads it, so a second call reports just what happened since the
    // first.
    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

    std::function<void(Collider&)> onBegin = [](Collider&) {};

private:
    void OnOverlapBegin(Collider& other) override {
        _notes.push_back("+" + other.Owner().Name());
        // Runs after the note is stored, so a callback that disables the other collider can't
        // change the order of the notes.
        onBegin(other);
    }
    void OnOverlapEnd(Collider& other) override { _notes.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> _notes;
};

/// Moves its body as a joystick would.
class Legs final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("velocity", velocity); }

    Vec3 velocity{0};

private:
    void OnPhysicsStep(float deltaTime) override {
        // Needs a Body on the same object; the pointer is used unchecked.
        Body& body = *Owner().Find<Body>();
        body.MovePosition(body.Position() + velocity * deltaTime);
    }
};

Registry Kinds() {
    return support::RegistryOf<Sensor, Legs>();
}

const std::string Ground = "{name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}";
// The capsule's centre is half its height above the origin, which puts its lowest point at y = 0.
// A hero's position is therefore the position of his feet.
const std::string Figure = "CapsuleCollider: {center: [0, 0.9, 0], radius: 0.4, height: 1.8}";

/// The hero at the origin of the ground, with more objects around him.
std::string HeroAmong(const std::string& objects, const std::string& velocity) {
    return "[" + Ground + ", {name: Hero, Body: {walker: true}, Legs: {velocity: " + velocity + "}, " + Figure + "}, " +
           objects + "]";
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

TEST(Overlaps, EveryWayOfLeavingEndsTheOverlapOnceOnBothSides) {
    // Each way runs twice, once with the trigger leaving and once with the unit, in a fresh world
    // each time.
    const std::vector<std::pair<std::string, std::function<void(Object&)>>> ways{
        {"warped",
         [](Object& object) {
             object.GetTransform().SetPosition({50, 0, 0});
         }},
        {"shrunk", [](Object& object) { object.GetTransform().SetLocalScale(Vec3(0)); }},
        {"disabled", [](Object& object) { object.Find<Collider>()->SetEnabled(false); }},
        {"switched off", [](Object& object) { object.SetActive(false); }},
        {"destroyed", [](Object& object) { object.Destroy(); }}};

    for (const auto& [name, leave] : ways) {
        for (const auto& [leaver, stayer] : {std::pair("Zone", "Unit"), std::pair("Unit", "Zone")}) {
            SCOPED_TRACE(std::string(leaver) + " " + name);
            TestWorld world(R"([{name: Zone, Sensor: {}, BoxCollider: {trigger: true, size: 2}},
                {name: Unit, position: [1.3, 0, 0], Sensor: {}, Body: {kinematic: true}, CapsuleCollider: {}}])",
                            {}, Kinds());
            world.Step(3);
            EXPECT_THAT(world.Get<Sensor>(leaver).Take(), ElementsAre(std::string("+") + stayer));

            leave(world.At(leaver));
            world.Step(3);
            // The stayer's notes were not taken before, so begin and end must both be there, once
            // each. Three steps give a repeated end the chance to show up.
            EXPECT_THAT(world.Get<Sensor>(stayer).Take(),
                        ElementsAre(std::string("+") + leaver, std::string("-") + leaver));
            // A destroyed leaver has no Sensor left to ask.
            if (name != "destroyed") {
                EXPECT_THAT(world.Get<Sensor>(leaver).Take(), ElementsAre(std::string("-") + stayer));
            }
        }
    }
}

TEST(Overlaps, AColliderDisabledOnFirstTouchHearsTheBeginBeforeTheEndAndBeginsNothingElse) {
    TestWorld world(R"([{name: Mine, Sensor: {}, SphereCollider: {trigger: true}},
                        {name: Pad, position: [1.2, 0, 0], Sensor: {}, SphereCollider: {trigger: true}},
                        {name: Unit, position: [0.6, 0, 0], Sensor: {}, SphereCollider: {}}])",
                    {}, Kinds());
    // The unit lies within reach of both triggers. Disabling it in Mine's callback has to end that
    // overlap and keep the one with Pad from beginning.
    world.Get<Sensor>("Mine").onBegin = [](Collider& other) { other.SetEnabled(false); };
    world.Step(2);

    EXPECT_THAT(world.Get<Sensor>("Unit").Take(), ElementsAre("+Mine", "-Mine"));
    EXPECT_THAT(world.Get<Sensor>("Pad").Take(), IsEmpty());
}

TEST(Overlaps, ATriggerNoticesWhatItsLayerMeetsOldestFirstButNotItsOwnBody) {
    // The beacon reaches 3 units. Rock and Wall are equally near, but Wall's layer is kept apart
    // from Beacon. The nearest edge of InTheCorner is about 3.25 away, so a test of bounding boxes
    // alone would wrongly report it; at scale 1.5 the reach is 4.5 and it is met.
    TestWorld world(
        R"([
        {name: Unit, Body: {kinematic: true}, CapsuleCollider: {}, children: [
            {name: Beacon, Sensor: {}, SphereCollider: {trigger: true, radius: 3, layer: Beacon}}]},
        {name: Rock, position: [0, 0, 3], BoxCollider: {}},
        {name: Wall, position: [0, 0, -3], BoxCollider: {layer: Wall}},
        {name: OtherBeacon, position: [5, 0, 0], SphereCollider: {trigger: true, radius: 3, layer: Beacon}},
        {name: InTheCorner, position: [-2.8, 0, 2.8], BoxCollider: {}}])",
        {{"PhysicsSettings", "{kind: PhysicsSettings, layers: [Default, Beacon, Wall], apart: {Wall: [Beacon]}}"}},
        Kinds());
    world.Step();
    EXPECT_THAT(world.Get<Sensor>().Take(), ElementsAre("+Rock", "+OtherBeacon"));

    world.At("Unit").GetTransform().SetLocalScale(Vec3(1.5f));
    world.Step();
    EXPECT_THAT(world.Get<Sensor>().Take(), ElementsAre("+InTheCorner"));
}

TEST(Colliders, TheClosestPointFollowsTurnAndScale) {
    // Turned by 90 degrees, the box has its long side along x and spans 7 to 13. The giant's
    // capsule is doubled to a radius of 1 and a height of 4; it answers although it is disabled.
    TestWorld world(R"([{name: Box, position: [10, 0, 0], rotation: [0, 90, 0], BoxCollider: {size: [2, 2, 6]}},
        {name: Giant, scale: 2, CapsuleCollider: {center: [0, 1, 0], enabled: false}}])");
    const Collider& box = world.Get<Collider>("Box");
    const Collider& giant = world.Get<Collider>("Giant");

    EXPECT_THAT(box.ClosestPoint({0, 5, 0}), IsNear(Vec3(7, 1, 0), 1e-4));
    // A point inside the collider is its own closest point.
    EXPECT_EQ(box.ClosestPoint({9, 0, 0}), Vec3(9, 0, 0));
    EXPECT_THAT(giant.ClosestPoint({5, 2.5, 0}), IsNear(Vec3(1, 2.5, 0), 1e-4));
    EXPECT_THAT(giant.ClosestPoint({0, 9, 0}), IsNear(Vec3(0, 4, 0), 1e-4));
}

TEST(Rays, StopAtTheFirstSolidOfTheirLayersWhereItIsNow) {
    TestWorld world(R"([{name: Zone, position: [0, 0, 1], BoxCollider: {trigger: true, layer: Wall}},
                        {name: Unit, position: [0, 0, 2], SphereCollider: {layer: Unit}},
                        {name: Door, position: [9, 0, 4], BoxCollider: {layer: Wall}}])");
    const LayerMask walls{{"Wall"}};
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Forward, 10, walls));

    world.At("Door").GetTransform().SetPosition({0, 0, 4});
    // No step lies between the move and the ray, so the query has to see the new position by
    // itself. The direction is seven units long, yet the reach stays at 10 and the door's face is
    // hit at 3.5.
    const auto hit = Physics::Raycast(Vec3(0), Forward * 7.0f, 10, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Door");
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 3.5), 0.01));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Forward, 3, walls));
}

TEST(Walkers, SlideAlongAThinWallAtTheirFullSidewaysSpeed) {
    // At 30 units a second the hero covers 0.5 a step, five times the wall's thickness, so
    // checking end positions alone would let him through. He stops at 2 - 0.05 - 0.4 = 1.55, while
    // x still gains 3 a second.
    TestWorld world(HeroAmong("{name: Wall, position: [0, 1, 2], BoxCollider: {size: [40, 2, 0.1]}}", "[3, 0, 30]"), {},
                    Kinds());
    world.Step(120);
    EXPECT_THAT(world.Get<Body>().Position(), IsNear(Vec3(6, 0, 1.55), 0.05));
}

TEST(Walkers, ClimbARampStandStillOnItKeepToItGoingDownAndFallOffItsEnd) {
    // Its top runs from (0, 0, 2) up to (0, 4, 8.93).
    TestWorld world(HeroAmong(R"({name: Ramp, position: [0, 0, 2], rotation: [-30, 0, 0],
                                  BoxCollider: {center: [0, -0.1, 4], size: [4, 0.2, 8]}})",
                              "[0, 0, 6]"),
                    {}, Kinds());
    const Body& hero = world.Get<Body>();
    Vec3& velocity = world.Get<Legs>().velocity;
    // 0.577 is the tangent of 30 degrees, so this is the height of the feet above the slope
    // straight below them.
    const auto heightOverRamp = [&] { return hero.Position().y - (hero.Position().z - 2) * 0.577f; };

    world.Step(80);
    velocity = Vec3(0);
    const Vec3 stop = hero.Position();
    // 80 steps at 6 a second make 8 units, so climbing costs no horizontal speed.
    EXPECT_NEAR(stop.z, 8, 0.05);
    world.Step(120);
    EXPECT_THAT(hero.Position(), IsNear(stop, 0.005));

    velocity = {0, 0, -6};
    for (int step = 0; step < 40; ++step) {
        world.Step();
        // The round foot touches the slope beside its lowest point, which leaves a gap of 0.4 * (1
        // / cos 30° - 1), about 0.06. A larger value would mean that he hops downhill instead of
        // keeping to the ramp.
        ASSERT_NEAR(heightOverRamp(), 0.06, 0.03);
    }

    velocity = {0, 0, 6};
    ASSERT_TRUE(world.RunUntil([&] { return hero.Position().z > 9.6; }));
    // Past the end at z = 8.93 he must start to fall from the ramp's height, not be pulled down to
    // the ground at once.
    EXPECT_GT(hero.Position().y, 3);
    world.RunFor(1.5f);
    EXPECT_NEAR(hero.Position().y, 0, 0.01);
}

TEST(Walkers, AreStoppedByOthersButNeverPressedThroughAWallOrLifted) {
    TestWorld world(HeroAmong(R"({name: Wall, position: [0, 1, -1], BoxCollider: {size: [40, 2, 0.1]}},
                                 {name: Giant, position: [0, 0, 4], Body: {kinematic: true}, Legs: {},
                                  BoxCollider: {size: [9, 4, 2]}})",
                              "[0, 0, 6]"),
                    {}, Kinds());
    const Body& hero = world.Get<Body>("Hero");
    world.Step(90);
    // The giant's front is at z = 3, less the hero's radius of 0.4.
    EXPECT_THAT(hero.Position(), IsNear(Vec3(0, 0, 2.6), 0.05));

    world.Get<Legs>("Hero").velocity = Vec3(0);
    // In 400 steps the giant moves 8 units, right over the hero and the wall behind him. The
    // wall's face at -0.95 plus the radius gives -0.55 as the furthest he may be pushed.
    world.Get<Legs>("Giant").velocity = {0, 0, -1.2};
    for (int step = 0; step < 400; ++step) {
        world.Step();
        ASSERT_GT(hero.Position().z, -0.6);
        ASSERT_NEAR(hero.Position().y, 0, 0.01);
    }
}

TEST(Bodies, MoveEvenlyFromFrameToFrameWhateverTheFrameRate) {
    for (const float frame : {1.0f / 144, 1.0f / 59, 1.0f / 25}) {
        TestWorld world(HeroAmong("{name: Nothing}", "[5, 0, 0]"), {}, Kinds());
        for (int count = 1; count <= 100; ++count) {
            world.RunFrame(frame);
            // One physics step is worth 0.083 units, so a position that changed just with whole
            // steps would miss this tolerance at 144 frames a second. The expected value also
            // allows no lag behind the frame's time.
            ASSERT_NEAR(world.Get<Body>().Position().x, 5 * frame * static_cast<float>(count), 0.002) << frame;
        }
    }
}

TEST(Bodies, AWarpLeavesNoVelocityAndNoFrameInBetween) {
    TestWorld world("[{name: Hero, Body: {walker: true}, " + Figure + "}]");
    const Body& hero = world.Get<Body>();
    world.RunFor(2);
    ASSERT_LT(hero.Velocity().y, -15);

    hero.GetTransform().SetPosition({20, 5, 0});
    // Four frames last 0.028 seconds, in which a fall from rest covers about 0.004. With the old
    // speed of nearly 20, the first frame alone would add 0.14.
    for (int count = 0; count < 4; ++count) {
        world.RunFrame(0.007f);
        EXPECT_THAT(hero.Position(), IsNear(Vec3(20, 5, 0), 0.02));
    }
}

TEST(Bodies, AThrownOneLandsAndRestsAndAKinematicOneHangs) {
    TestWorld world("[" + Ground + ", {name: Coin, position: [0, 1, 0], Body: {kinematic: true, mass: 2}," +
                    " SphereCollider: {radius: 0.25}}]");
    Body& coin = world.Get<Body>();
    world.RunFor(1);
    EXPECT_EQ(coin.Position(), Vec3(0, 1, 0));

    coin.SetKinematic(false);
    // An impulse is divided by the mass of 2, giving a velocity of (2, 5, 0); after half a second
    // that is x = 1 and y = 1 + 2.5 - 1.23.
    coin.AddImpulse({4, 10, 0});
    world.RunFor(0.5f);
    EXPECT_THAT(coin.Position(), IsNear(Vec3(1, 2.25, 0), 0.1));

    world.RunFor(3);
    EXPECT_NEAR(coin.Position().y, 0.25, 0.02);
    EXPECT_THAT(coin.Velocity(), IsNear(Vec3(0), 0.01));

    coin.AddExplosionForce(1200, coin.Position() - Up, 4);
    world.Step();
    // The force acts for one step: 1200 / 60 / 2 = 10. At a distance of 1 from a centre that
    // reaches 4, three quarters of it remain, less one step of gravity.
    EXPECT_NEAR(coin.Velocity().y, 7.5 - 9.81 / 60, 0.01);

    coin.SetKinematic(true);
    const Vec3 caughtAt = coin.Position();
    world.RunFor(1);
    EXPECT_EQ(coin.Position(), caughtAt);
}

}  // namespace
}  // namespace engine
