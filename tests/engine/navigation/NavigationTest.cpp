/*
 * Drives agents over meshes baked from small scenes written as text and checks where they end up.
 * A test places a floor and obstacles, sets a destination, lets the TestWorld run, and then
 * compares positions and remaining distances. A destination is not acted on at once: the path
 * stays pending until the world has stepped, so distances are read after that. FindPath is also
 * asked directly, without an agent.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;

// The floor is one unit thick and centred at -0.5, so its top lies at y = 0 and it reaches 15
// units from the origin each way.
std::string OnGround(const std::string& objects) {
    return "[{name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}, " + objects + "]";
}

Vec3 PositionOf(const NavAgent& agent) {
    return agent.GetTransform().Position();
}

bool WalkTo(TestWorld& world, NavAgent& agent, Vec3 destination) {
    agent.SetDestination(destination);
    // The pending check comes first because the remaining distance says nothing about the new
    // destination until its path is found.
    return world.RunUntil(
        [&] { return !agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance(); });
}

TEST(NavAgents, WalkRoundAWallAtTheirSpeedFacingTheWayAndStopShortOfTheGoal) {
    // The wall ends at x = 6, so the short way leads round its right end: about 6.8 to the corner,
    // 2 past it and 6.8 back, near 15.5. The door stands across that way but is not baked; if it
    // were, the agent would have to take the longer left side.
    TestWorld world(OnGround(R"({name: Wall, position: [0, 1, 0], BoxCollider: {size: [12, 2, 1]}},
        {name: Door, position: [7, 1, 0], BoxCollider: {size: [30, 2, 1], baked: false}},
        {name: Clone, position: [1, 0, -5], NavAgent: {speed: 4, stoppingDistance: 1}, CapsuleCollider: {}})"));
    NavAgent& clone = world.Get<NavAgent>();
    clone.SetDestination({1, 0, 5});
    EXPECT_TRUE(clone.IsPathPending());

    world.Step();
    EXPECT_NEAR(clone.RemainingDistance(), 15.5, 1);

    world.RunFor(0.5f);
    const Vec3 before = PositionOf(clone);
    world.RunFor(0.5f);
    EXPECT_NEAR(glm::distance(before, PositionOf(clone)), 2, 0.25);
    EXPECT_LT(AngleBetween(clone.GetTransform().Forward(), PositionOf(clone) - before), 20);

    world.RunFor(4);
    EXPECT_NEAR(glm::distance(PositionOf(clone), Vec3(1, 0, 5)), 0.95, 0.06);
    EXPECT_NEAR(PositionOf(clone).y, 0, 0.01);
    EXPECT_LE(clone.RemainingDistance(), 1);
}

TEST(NavAgents, SentToAnotherIslandGoToTheNearestPointAndAWarpTakesThemOverWithoutAPath) {
    // The pier reaches z = 22 and the arena's floor begins at z = 30, so the gap stays open after
    // loading. The pier's corner (4, 22) is nearest to the goal, and the agent's clearance moves
    // the end to about (4.5, 21.5).
    TestWorld world(
        OnGround(R"({name: Pier, position: [6, -0.5, 18], BoxCollider: {size: [4, 1, 8]}},
                                {name: Clone, NavAgent: {speed: 8}})"),
        {{"Scenes/Arena", "objects: [{name: Floor, position: [0, -0.5, 40], BoxCollider: {size: [20, 1, 20]}}]"}});
    NavAgent& clone = world.Get<NavAgent>();
    clone.SetDestination({-4, 0, 45});
    world.Step();

    // The mesh is baked anew, and the agent keeps its destination.
    World::Current().LoadScene("Arena", LoadMode::Additive);
    world.RunFor(5);
    EXPECT_LT(glm::distance(PositionOf(clone), Vec3(4.5, 0, 21.5)), 0.6);
    EXPECT_LE(clone.RemainingDistance(), clone.StoppingDistance());

    clone.SetDestination({0, 0, 0});
    world.RunFor(0.5f);
    // The agent is under way when it is warped, so this also shows that the old path is dropped;
    // it lands 0.4 above the floor and must settle on it.
    clone.Warp({0, 0.4, 35});
    EXPECT_EQ(clone.RemainingDistance(), 0);
    world.RunFor(1);
    EXPECT_LT(glm::distance(PositionOf(clone), Vec3(0, 0, 35)), 0.01);

    ASSERT_TRUE(WalkTo(world, clone, {-4, 0, 45}));
    EXPECT_LT(glm::distance(PositionOf(clone), Vec3(-4, 0, 45)), 0.11);
}

TEST(NavAgents, StopOnTheSpotWhenSentToWhereTheyAre) {
    TestWorld world(OnGround("{name: Clone, NavAgent: {speed: 8, acceleration: 10}}"));
    NavAgent& clone = world.Get<NavAgent>();
    clone.SetDestination({12, 0, 0});
    world.RunFor(1);

    const Vec3 spot = PositionOf(clone);
    // At speed 8, braking with 10 would carry it 3.2 units further, so the halt has to be
    // immediate.
    clone.SetDestination(spot);
    world.RunFor(1);
    EXPECT_LT(glm::distance(PositionOf(clone), spot), 0.001);
}

TEST(NavAgents, OnlyTheLessImportantOfTwoThatOverlapGivesWay) {
    TestWorld world(OnGround(R"({name: Boss, NavAgent: {priority: 1, radius: 1}},
                                {name: Clone, position: [0.5, 0, 0], NavAgent: {priority: 2, radius: 0.5}})"));
    world.RunFor(1);
    EXPECT_LT(glm::length(PositionOf(world.Get<NavAgent>("Boss"))), 0.01);
    // The radii add up to 1.5, the distance at which the two just touch; the lower priority number
    // stays put.
    EXPECT_NEAR(PositionOf(world.Get<NavAgent>("Clone")).x, 1.5, 0.05);
}

TEST(NavAgents, TwoArmiesGetThroughEachOtherTheSameWayInEveryRun) {
    std::string soldiers = "{name: Rock, SphereCollider: {radius: 1.5}}";
    for (int index = 0; index < 60; ++index) {
        // Ten columns two units apart and three rows on each side: index 23 stands at x = -7, z =
        // 10. Priorities repeat after 48, so some soldiers are equals and ties have to be settled
        // the same way each time.
        soldiers += fmt::format(", {{name: Soldier, position: [{}, 0, {}], NavAgent: {{priority: {}, {}}}}}",
                                index / 2 % 10 * 2 - 9, (index % 2 * 2 - 1) * (8 + index / 20 * 2), index % 48,
                                "stoppingDistance: 1");
    }
    const auto march = [&] {
        TestWorld world(OnGround(soldiers));
        const std::vector<NavAgent*> army = world.All<NavAgent>();
        for (NavAgent* soldier : army) soldier->SetDestination(PositionOf(*soldier) * Vec3(1, 1, -1));
        world.RunFor(14);

        std::vector<Vec3> positions;
        for (const NavAgent* soldier : army) {
            EXPECT_LE(soldier->RemainingDistance(), 1);
            positions.push_back(PositionOf(*soldier));
        }
        EXPECT_GT(positions.front().z, 5);
        return positions;
    };
    // Positions are compared exactly, without a tolerance, so a difference in the order of updates
    // would show.
    EXPECT_EQ(march(), march());
}

TEST(NavMesh, LeadsUpARampToADeckAndNeverIntoABlock) {
    // The ramp's top edge ends at z = 7.2 and y = 3, where the deck begins at the same height. The
    // first path starts on the ground right below its goal, so it has to go out to the ramp's foot
    // and back over the deck.
    TestWorld world(OnGround(R"(
        {name: Ramp, position: [0, 0, 2], rotation: [-30, 0, 0], BoxCollider: {center: [0, -0.1, 3], size: [4, 0.2, 6]}},
        {name: Deck, position: [0, 2.9, 10.19], BoxCollider: {size: [20, 0.2, 6]}},
        {name: Block, position: [-8, 2, -8], BoxCollider: {size: [5, 4, 5]}})"));
    Navigation& navigation = Navigation::Current();

    const std::vector<Vec3> upstairs = navigation.FindPath({8, 0, 10}, {8, 3, 10});
    ASSERT_GE(upstairs.size(), 4);
    EXPECT_LT(glm::distance(upstairs.back(), Vec3(8, 3, 10)), 0.15);

    // The start lies inside the block, whose nearest face is at x = -5.5; the path must begin
    // outside it.
    const std::vector<Vec3> outOfBlock = navigation.FindPath({-7, 0, -8}, {0, 0, -8});
    EXPECT_GT(outOfBlock.front().x, -5.5);
    EXPECT_LT(glm::distance(outOfBlock.back(), Vec3(0, 0, -8)), 0.01);
}

TEST(NavAgents, StandStillWhereThereIsNoGround) {
    TestWorld world("[{name: Clone, NavAgent: {}}]");
    world.Get<NavAgent>().SetDestination({5, 0, 0});
    world.RunFor(1);
    EXPECT_EQ(PositionOf(world.Get<NavAgent>()), Vec3(0));
    EXPECT_TRUE(Navigation::Current().FindPath(Vec3(0), Right).empty());
}

}  // namespace
}  // namespace engine
