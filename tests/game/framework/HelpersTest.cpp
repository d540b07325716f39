/*
 * Pins the exact results of the game's small helpers, above all at their limits: empty lists, zero
 * weights, overflow, negative times and angles that lie right on an edge. Pure functions are
 * called directly, often with a table of inputs and expected outputs. Helpers that need
 * transforms, frames or the clock run inside a TestWorld, whose frames are stepped by hand so that
 * the timing is known, while the rewards and the mining search need a whole TestGame.
 */
#include <climits>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Content.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningData.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/conditions/StatisticConditions.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConeHelper.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/helpers/CycleNavigationList.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/framework/helpers/TimeFormatUtils.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/helpers/TransformRotator.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/framework/helpers/WeightData.h"
#include "support/TestWorld.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using engine::Vec3;
using support::TestWorld;
using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TestWorld WorldOf(const std::string& objects) {
    return TestWorld(objects, {}, app::MakeRegistry());
}

TEST(Countdown, EndsOnTheTickThatReachesItsLengthAndCanBeStartedAgainFromTheCallback) {
    WaitTimeLogic timer;
    int ends = 0;
    // Restarts the timer from inside its own callback, but only at the first end. Doing so at each
    // end would let a timer of length 0 fire on every update.
    const auto onEnd = [&] {
        if (++ends == 1) timer.Start();
    };
    timer.SetMaxWaitTime(2);
    timer.Start();
    EXPECT_TRUE(timer.TryUpdateWait(1.5f, onEnd));

    // End pauses rather than resets. The 1.5 s already waited are kept, so progress is 0 while
    // stopped and 1.5 / 2 = 0.75 after Start.
    timer.End();
    EXPECT_FALSE(timer.TryUpdateWait(9, onEnd));
    EXPECT_EQ(timer.GetProgress(), 0);
    timer.Start();
    EXPECT_EQ(timer.GetProgress(), 0.75f);

    // 1.5 + 0.5 reaches the length of 2, so the callback runs within this call. Finishing clears
    // the length too, so the restarted wait is ended even by an update of 0 s.
    EXPECT_TRUE(timer.TryUpdateWait(0.5f, onEnd));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.GetProgress(), 0) << "it is waiting with a length of 0";
    EXPECT_TRUE(timer.TryUpdateWait(0, onEnd));
    EXPECT_FALSE(timer.TryUpdateWait(1, onEnd));
    EXPECT_EQ(ends, 2);
}

TEST(CycleList, WrapsAtBothEnds) {
    CycleNavigationList<char> list({'a', 'b', 'c'});
    EXPECT_EQ(list.MovePrevious(), 'c');
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(list.CurrentAndMoveNext(), 'c');
    EXPECT_EQ(list.Current(), 'a');
    // An index outside the list is not wrapped: 7 % 3 would be 1 and give b, but a is expected.
    list.SetCurrentIndex(7);
    EXPECT_EQ(list.Current(), 'a');
    EXPECT_THROW(CycleNavigationList<char>().Current(), std::out_of_range);
}

TEST(Formatting, AmountsAreCutOffAfterOneDecimal) {
    support::TestDevice device;
    // Shortening starts at 10000 and cuts instead of rounding: 999999 is 999.9K, not 1000K, and
    // 1050000 is 1.05M, which is cut to 1.0 and shown as 1M. Past T no larger unit takes over,
    // negative amounts stay in full, and negative zero shows no sign.
    const std::map<double, std::string> cases{{-20000, "-20000"}, {-0.0, "0"},      {9999.5, "9999.5"}, {10000, "10K"},
                                              {10100, "10.1K"},   {12345, "12.3K"}, {999999, "999.9K"}, {1050000, "1M"},
                                              {1999999, "1.9M"},  {2.5e9, "2.5B"},  {1.5e15, "1500T"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatUtils::GetStringFromDouble(value), text);

    // Two decimals are shown or none: 1.004 comes to 1.00 and drops them, while 2.5 keeps both.
    EXPECT_EQ(NumberFormatUtils::DoFormat(1.004), "1");
    device.decimalSeparator = ',';
    EXPECT_EQ(NumberFormatUtils::DoFormat(2.5), "2,50");
    EXPECT_EQ(NumberFormatUtils::GetStringFromDouble(12345), "12,3K");
    EXPECT_EQ(NumberFormatUtils::General(0.1f), "0,1");

    // Counts the digits before the point, without the sign, and at least 1. A huge value such as
    // 1e300 gives 20, not 301.
    const std::map<double, int> digits{{0.5, 1}, {-999.9, 3}, {1000, 4}, {1e300, 20}};
    for (const auto& [value, length] : digits) EXPECT_EQ(NumberFormatUtils::GetDigitLength(value), length);
}

TEST(Formatting, DurationsDropWhatIsTooFine) {
    // Below an hour the text is minutes and seconds, from 3600 s on it is hours and minutes, so
    // 3725 s reads 1:02 and loses its 5 s. In a negative time the parts carry their own signs:
    // -65.5 gives -1 and -05.
    const std::map<float, std::string> cases{{5, "0:05"},    {59.9f, "0:59"}, {75.9f, "1:15"}, {3599, "59:59"},
                                             {3600, "1:00"}, {3725, "1:02"},  {-5, "0:-05"},   {-65.5f, "-1:-05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NumberFormatUtils::GetFormatTime(seconds), text);
    EXPECT_EQ(TimeFormatUtils::GetStringFromSeconds(3661.9f), "01:01:01");
    EXPECT_EQ(TimeFormatUtils::GetStringFromSeconds(360000), "100:00:00");
    EXPECT_EQ(TimeFormatUtils::GetStringFromSeconds(-3661), "-01:-01:-01");
    EXPECT_EQ(TimeFormatUtils::GetStringFromSeconds(-61.7f), "00:-01:-01");
}

TEST(Converting, TakesTheFirstNumberAndSaturates) {
    // Parsing skips to the first number and stops at the first character that does not belong to
    // it, so 3.7 gives 3. A minus counts only directly before the digits: --7 is -7, but - 7 is 7.
    // Numbers out of range stop at its end.
    const std::map<std::string, int> cases{{"", 0},
                                           {"abc", 0},
                                           {"12abc", 12},
                                           {"a-5b", -5},
                                           {"3.7", 3},
                                           {"--7", -7},
                                           {"- 7", 7},
                                           {"2147483648", INT_MAX},
                                           {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ConvertUtil::ToInt(text), number) << text;
    EXPECT_EQ(ConvertUtil::ToLong("x2147483648"), 2147483648);
    EXPECT_EQ(ConvertUtil::ToLong("9223372036854775808"), INT64_MAX);

    EXPECT_EQ(ConvertUtil::Saturate<int>(-2.9), -2);
    EXPECT_EQ(ConvertUtil::Saturate<int>(std::nan("")), 0);
    // 0x1p63 is one more than INT64_MAX, and casting it directly would be undefined.
    EXPECT_EQ(ConvertUtil::Saturate<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(ConvertUtil::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(ConvertUtil::SaturatingSubtract(0, INT_MIN), INT_MAX);
}

TEST(Cones, LeaveOutTheirSurface) {
    // The tip lies away from the origin and the axis has length 2, so a helper that forgets to
    // subtract the tip or to normalize the axis would fail.
    const auto isInside = [](Vec3 offset, float maxAngle) {
        return ConeHelper::IsPointInsideCone(Vec3(1, 2, 3) + offset, {1, 2, 3}, {0, 0, 2}, maxAngle, 5);
    };
    EXPECT_TRUE(isInside({0, 0, 0}, 1));
    EXPECT_TRUE(isInside({0, 0, 4.99f}, 1));
    EXPECT_FALSE(isInside({0, 0, 5}, 1));
    // The offset lies 45 degrees off the axis. It is inside at 46 and outside at 45, so the angle
    // is measured from the axis to the side, not across the whole cone.
    EXPECT_TRUE(isInside({1, 0, 1}, 46));
    EXPECT_FALSE(isInside({1, 0, 1}, 45));
}

TEST(Cones, AreOutlinedFromTheTipToTheRightAndThenTheLeft) {
    // Here 90 is the whole opening, 45 degrees to either side, and 10 is the length along the
    // axis. The right corner is therefore 10 * tan(45) = 10 to the side and 10 ahead of the tip.
    TriangleData triangle = ConeHelper::GetConeTriangleData({1, 2, 3}, engine::Forward, 10, 90);
    EXPECT_THAT(triangle.Point2, IsNear(Vec3(11, 2, 13)));
    triangle.TransformToZero();
    EXPECT_THAT(triangle.Point1, IsNear(Vec3(0)));
    EXPECT_THAT(triangle.Point3, IsNear(Vec3(-10, 0, 10)));

    constexpr float Sixty = std::numbers::pi_v<float> / 3;
    EXPECT_THAT(ConeHelper::GetTrianglePoint(0, 0, 2, 0, Sixty, Sixty, 7), IsNear(Vec3(1, 7, -std::sqrt(3.0f))));
}

TEST(Turning, FacesAPointOnTheLevelAndNeverOneOverhead) {
    TestWorld world = WorldOf("[{name: Unit}]");
    engine::Transform& unit = world.At("Unit").GetTransform();
    TransformExtensions::FaceToPoint(unit, {3, 9, 0});
    // The point is straight above, so no direction is left once height is ignored. The unit must
    // keep facing right.
    TransformExtensions::FaceToPoint(unit, {0, 9, 0});
    EXPECT_THAT(unit.Forward(), IsNear(engine::Right));
}

TEST(Turning, RotatorsKeepTheirPaceAndBillboardsFollowTheCamera) {
    TestWorld world = WorldOf(R"([{name: Unit, TransformRotator: {_speed: 2}}, {name: Fan, SimpleRotator: {speed: 90}},
                                  {name: Sign, Billboard: {}}, {name: Eye, rotation: [55, 20, 0], Camera: {}}])");
    const auto forward = [&](const char* name) { return world.At(name).GetTransform().Forward(); };
    auto& rotator = world.Get<TransformRotator>();
    rotator.SetRotation(engine::AngleAxis(90, engine::Up));
    // A step is 1/60 s. After 15 steps at speed 2 the turn is 15 / 60 * 2 = half done, at 45
    // degrees, and EndRotation holds it there for the other 45 steps. Fan turns 90 degrees per
    // second and so gets 90 in the 60 steps.
    world.Step(15);
    rotator.EndRotation();
    world.Step(45);
    EXPECT_THAT(forward("Unit"), IsNear(glm::normalize(Vec3(1, 0, 1))));
    EXPECT_THAT(forward("Fan"), IsNear(engine::Right));
    EXPECT_THAT(forward("Sign"), IsNear(forward("Eye")));

    rotator.SetRotation(engine::NoRotation);
    world.Step(31);
    EXPECT_THAT(forward("Unit"), IsNear(engine::Forward));

    const Vec3 facing = forward("Sign");
    world.At("Eye").SetActive(false);
    world.Step();
    EXPECT_THAT(forward("Sign"), IsNear(facing)) << "without a camera it stays as it is";
}

TEST(Chance, FollowsTheWeightsAndFractions) {
    TestWorld world;
    // The expected mean is (0 * 1 + 1 * 3) / 4 = 0.75. The entry 100 has no weight; each draw of
    // it would raise the mean by about 100 / 4000 = 0.025, so a few would show.
    const std::vector<WeightData<int>> entries{{0, 1}, {100, 0}, {1, 3}};
    constexpr int Draws = 4000;
    double picked = 0;
    double rounded = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        picked += Helper::GetRandomByWeight(entries)->Data;
        // 2.25 becomes 3 in a quarter of the draws and 2 otherwise, so the mean keeps the
        // fraction.
        rounded += Helper::RoundRandom(2.25f);
        ASSERT_EQ(Helper::RandomExcept(std::vector{4, 5, 4}, 4), 5);
    }
    EXPECT_NEAR(picked / Draws, 0.75, 0.03);
    EXPECT_NEAR(rounded / Draws, 2.25, 0.03);

    // With no weight at all the entry lookup falls to the last entry, while the index lookup gives
    // the first. An empty list gives null here but throws in Random.
    EXPECT_EQ(Helper::GetRandomByWeight(std::vector<WeightData<int>>{{1, 0}, {2, 0}})->Data, 2);
    EXPECT_EQ(Helper::GetRandomIndexByWeight({0, 0}), 0);
    EXPECT_EQ(Helper::GetRandomByWeight(std::vector<WeightData<int>>()), nullptr);
    EXPECT_THROW(Helper::Random(std::vector<int>()), std::out_of_range);
}

TEST(Chance, OneSeedGivesOneShuffle) {
    TestWorld world;
    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8, 9};
    engine::Random::Seed(5);
    const std::vector shuffled = Helper::Shuffle(ordered);
    EXPECT_NE(shuffled, ordered);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    // Seeding again repeats the same draws, which Shuffle then turns into the same order.
    engine::Random::Seed(5);
    EXPECT_EQ(Helper::Shuffle(ordered), shuffled);
}

TEST(Arithmetic, ClampsTimesAndShares) {
    TestWorld world;
    // With a last time of 0 the result is 0 and not 500. Otherwise the difference is capped at
    // 9999, as for 20001 - 1, but may be negative.
    EXPECT_EQ(Helper::GetAdsDeltaLastTime(0, 500), 0);
    EXPECT_EQ(Helper::GetAdsDeltaLastTime(1, 20001), 9999);
    EXPECT_EQ(Helper::GetAdsDeltaLastTime(10, 4), -6);
    EXPECT_EQ(Helper::GetLeftReloadTime(TimeManager::Timestamp() + 7), 7);
    // Subtracting the present time from INT64_MIN would overflow; the time left must still be 0.
    EXPECT_EQ(Helper::GetLeftReloadTime(INT64_MIN), 0);
    // (3 - 2) / (6 - 2) is 0.25. A range of no width would divide 0 by 0, and gives 0 instead.
    EXPECT_EQ(Helper::GetLerpDelta(3, 2, 6), 0.25f);
    EXPECT_EQ(Helper::GetLerpDelta(9, 2, 6), 1);
    EXPECT_EQ(Helper::GetLerpDelta(2, 2, 2), 0);
}

TEST(Progress, RunsFromItsFirstValueToExactlyItsLast) {
    TestWorld world = WorldOf("[{name: Host, CoroutineController: {}}]");
    std::vector<float> down;
    std::vector<float> instant;
    world.RunFrame(0.0625f);
    auto& host = world.Get<engine::Component>("Host");
    host.StartSequence(Helper::CrtDown(0.25f, [&](float progress) { down.push_back(progress); }));
    host.StartSequence(Helper::Crt(0, [&](float progress) { instant.push_back(progress); }));
    // A length of 0 reports 1 within StartSequence, before another frame runs, and skips the 0.
    EXPECT_THAT(instant, ElementsAre(1));
    // Frames of 1/16 s are exact in binary, so progress can be compared for equality: 0.25 s takes
    // four frames. The extra frames show that nothing is reported after the end.
    for (int frame = 0; frame < 9; ++frame) world.RunFrame(0.0625f);
    EXPECT_THAT(down, ElementsAre(1, 0.75, 0.5, 0.25, 0));
}

TEST(SceneHelpers, FindObjectsKindsAndCanvasPositions) {
    TestWorld world = WorldOf(R"([{name: Top, children: [{name: Twin, active: false}, {name: Twin, tag: Mark}]},
                                  {name: Eye, Camera: {}}, {name: Screen, Canvas: {}}])");
    EXPECT_FALSE(Helper::GetObjectByPathInScene("/Top/Twin", "").IsActive());
    EXPECT_TRUE(Helper::GetObjectByPathInScene("/Top/Twin", "Mark").IsActive());
    Helper::Clear(world.At("Top").GetTransform());
    // The step lets the removal take effect; after it the path leads nowhere and the lookup
    // throws.
    world.Step();
    EXPECT_THROW(Helper::GetObjectByPathInScene("/Top/Twin", ""), std::out_of_range);

    const auto& canvas = world.Get<engine::Canvas>();
    const Vec3 topLeft = world.Get<engine::Camera>().ViewportToWorldPoint({0, 1, 10});
    // Canvas positions are measured from the centre, so the top left corner is half the width to
    // the left and half the height up.
    EXPECT_THAT(Helper::WorldToCanvas(canvas, topLeft), IsNear(canvas.Size() * engine::Vec2(-0.5f, 0.5f)));

    EXPECT_THAT(Helper::FindInheritorTypes<ReachedCountConditionData>(),
                ElementsAre("ReachedCoinCountConditionData", "ReachedGemCountConditionData",
                            "ReachedGunShootCountConditionData", "ReachedSpawnCloneByTriggerCountConditionData"));
}

TEST(KillRewards, AddTheArmourToTheBestWeapon) {
    support::TestGame game({.content = {{"Coat", "{template: Armors/Fighter1, Armor: {_killReward: 100}}"},
                                        {"Club", "{template: Weapons/Sword1, Weapon: {_killReward: 20}}"},
                                        {"Twig", "{template: Weapons/Sword1, Weapon: {_killReward: 10}}"},
                                        {"Thorn", "{template: Weapons/Sword1, Weapon: {_killReward: -4}}"}},
                            .staysInLoading = true});
    const auto weapon = engine::Resources::LoadTemplate<Weapon>;
    EXPECT_EQ(
        Helper::GetKillReward(engine::Resources::LoadTemplate<Armor>("Coat"), {weapon("Club"), weapon("Twig")}, 3),
        123);
    EXPECT_EQ(Helper::GetKillReward(nullptr, {}, 3), 3);
    EXPECT_EQ(Helper::GetKillReward(nullptr, {nullptr, weapon("Twig")}, 3), 13) << "a slot left empty counts 0";
    // The best value must not start from 0, or the result would be 3 instead of -4 + 3.
    EXPECT_EQ(Helper::GetKillReward(nullptr, {weapon("Thorn")}, 3), -1) << "the best weapon, even below 0";
}

/// The hero stands at the origin and looks along +z. The nodes are balls of radius 1.
class MiningSearch : public testing::Test {
protected:
    MiningObject& Node(Vec3 position) {
        MiningObject& node = engine::Resources::LoadTemplate<MiningObject>("Node").Place({.position = position});
        node.Init();
        node.StartRespawn(0, 10);
        nodes.emplace_back(node);
        game.Step(2);
        return node;
    }

    static constexpr const char* NodeTemplate = R"({SphereCollider: {radius: 1, baked: false},
        MiningObject: {_itemAsset: ItemAssets/Ore, _resourceCounterPoint: ., _healthBarPoint: ., _collider: .}})";
    // The arena sits at z = 32 with its node at its own origin, out of reach for a hero at the
    // origin who searches 10 units far.
    static constexpr const char* ArenaWithANode = R"(objects: [{name: Arena, position: [0, 0, 32],
        Arena: {_miningController: ., _arenaEventController: ., _bossSpawnPoints: [.], _bossHealthBarPoint: .,
                _bossPatrolPathData: {PatrolPoints: [.]}},
        MiningController: {_miningObjects: [Node]}, ArenaEventController: {}, children: [{template: Node}]}])";

    // Has to be declared before hero, which refers to data inside it.
    support::TestGame game{{.content = {{"Node", NodeTemplate}, {"Scenes/TestArena", ArenaWithANode}}}};
    const UnitData& hero = *game.Hero().Data();
    // Begins with an empty entry, so the searches that take this list also have to step over a
    // null.
    Helper::MiningObjects nodes{nullptr};
};

TEST_F(MiningSearch, TakesTheNearestLivingNodeAndAmongEqualsTheLater) {
    Node({0, 0, 7}).ForceHide();
    Node({0, 0, 12});
    const MiningObject& ahead = Node({0, 0, 8});
    const MiningObject& behind = Node({0, 0, -8});
    game.RunFor(2);

    // Distance is taken to the surface: 8 - 1 = 7 lies within 7.1 but not within 6.9. Ahead and
    // behind are equally far, so the later one wins, until the 60 degree limit rules out the one
    // behind. The hidden node, at 6, would otherwise answer all three.
    EXPECT_EQ(Helper::TryGetNearest(nodes, hero, 7.1f, false, 0), behind.Data());
    EXPECT_EQ(Helper::TryGetNearest(nodes, hero, 7.1f, true, 60), ahead.Data());
    EXPECT_EQ(Helper::TryGetNearest(nodes, hero, 6.9f, false, 0), nullptr);
    EXPECT_THAT(Helper::TryGetInCone(nodes, hero, 10, 30), ElementsAre(ahead.Data()));
}

TEST_F(MiningSearch, LooksAtTheBaseOnlyWhenAsked) {
    MiningObject& onBase = Node({0, 0, 8});
    game.Get<MiningBuildingsController>().Add(onBase);
    // The last argument decides whether the base is searched. The arena's node is too far away to
    // answer in its place.
    EXPECT_EQ(Helper::TryGetNearestMiningObject(hero, 10, false, 0, true), onBase.Data());
    EXPECT_EQ(Helper::TryGetNearestMiningObject(hero, 10, false, 0, false), nullptr);
    EXPECT_THAT(Helper::TryGetMiningObjectsInCone(hero, 10, 30, true), ElementsAre(onBase.Data()));
    EXPECT_TRUE(Helper::TryGetMiningObjectsInCone(hero, 10, 30, false).empty());
    EXPECT_TRUE(Helper::IsPlayerSide(&hero));
    EXPECT_FALSE(Helper::IsPlayerSide(onBase.Data().get()));
}

TEST_F(MiningSearch, PrefersANodeOfTheBaseToANearerOneOfTheArena) {
    MiningObject& onBase = Node({0, 0, 8});
    game.Get<MiningBuildingsController>().Add(onBase);
    game.MoveHero({0, 0, 25});
    game.RunFor(2);

    const Helper::Target onArena = game.Get<MiningObject>("Arena/Node").Data();
    // From z = 25 the base node's surface is 16 away and the arena node's only 6. With a range of
    // 20 the base still wins; with 10 only the arena node is in reach.
    EXPECT_EQ(Helper::TryGetNearestMiningObject(hero, 20, false, 0, true), onBase.Data());
    EXPECT_EQ(Helper::TryGetNearestMiningObject(hero, 10, false, 0, true), onArena);
}

}  // namespace

}  // namespace game
