/*
 * Lets soldiers, miners and the hero meet on a battlefield and checks how they choose enemies,
 * move, fight, die and are counted. A test enlists clones at given places, advances the game and
 * then reads their state, hit points and current enemy. Two tests build a separate AI over a
 * clone's data and update it by hand, to see single state changes. The registry and the factory
 * are also called directly. The last tests use the shipped world, up to a ten-minute battle that
 * checks for stuck soldiers and for objects and subscriptions left behind.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/Battlefield.h"
#include "game/combat/ai/AIUnitUtils.h"
#include "game/combat/ai/PatrolMovement.h"
#include "game/combat/ai/UnitAIStates.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/MoveAgent.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/buffs/CloneBuff.h"

namespace game {
namespace {

using namespace support;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum CloneSide;

constexpr auto Miner = CloneTargetType::MiningObject;

// The result is compared by address with a unit's data, and is null for a clone that has no enemy.
ITargetData* EnemyOf(const Clone& clone) {
    return clone.Data()->EnemyData().Enemy();
}

Vec3 PositionOf(const Unit& unit) {
    return unit.GetTransform().Position();
}

// Returns the text with its markup, so colours and sprites can be compared too.
std::string LabelOf(const Clone& clone) {
    return clone.Owner().FindInChildren<engine::Text>()->GetText();
}

TEST(Soldiers, TwoOfDifferentSidesMeetAndOneDies) {
    TestGame game(Battlefield());
    const Clone& winner = Enlist({.position = {-12, 0, 30}, .side = CloneSide::Player, .prefab = Soldier});
    // Held by a reference that turns false once the object is destroyed, because the test goes on
    // past that moment.
    const engine::Ref<Clone> loser = Enlist({.position = {12, 0, 30}, .hp = 30, .prefab = Soldier});

    ASSERT_TRUE(game.RunUntil([&] { return IsDead(*loser); }));
    EXPECT_LT(Hp(winner), 100) << "it fought back";
    EXPECT_EQ(AnimationOf(*loser), "Die");
    EXPECT_EQ(Kills(CloneSide::Player), 1);
    EXPECT_EQ(Deaths(Enemy1), 1);
    // The dead soldier leaves the count at once, while its body stays until DieTime has passed.
    EXPECT_EQ(CloneController::Instance().GetCount(Enemy1, CloneTargetType::None), 0);
    // Blows between soldiers show no floating numbers, unlike those that involve the hero.
    EXPECT_THAT(Numbers(), IsEmpty());

    game.RunFor(Facade::Settings().DieTime + 0.1f);
    EXPECT_FALSE(loser);
    EXPECT_EQ(winner.CurrentActionType(), UnitActionType::Patrol);
}

TEST(Soldiers, SpreadOverTheirRoutesAndGiveThemBack) {
    TestGame game(Battlefield());
    const Clone& first = Enlist({.position = {0, 0, 20}, .side = Enemy2, .prefab = Soldier});
    const Clone& second = Enlist({.position = {0, 0, 21}, .side = Enemy2, .prefab = Soldier});
    game.RunFor(6);
    // Which of the two routes comes first is left open. The test notes the side, about +6 or -6,
    // and expects the second soldier on the opposite one.
    const float freed = PositionOf(first).x;
    EXPECT_NEAR(std::abs(freed), 6, 0.5f);
    EXPECT_NEAR(PositionOf(second).x, -freed, 1);

    Kill(first);
    game.RunFor(Facade::Settings().DieTime + 0.1f);
    const Clone& third = Enlist({.position = {0, 0, 20}, .side = Enemy2, .prefab = Soldier});
    game.RunFor(6);
    // The third soldier gets the route of the dead one. Had the route not been given back, there
    // would be nothing to make it go to this side.
    EXPECT_NEAR(PositionOf(third).x, freed, 1);
}

TEST(Soldiers, OneWithoutARouteOrWithAnEmptyOneHoldsItsGroundAndStillFights) {
    // Three ways to have no route: no entry for the side, an entry without paths, and a path
    // without points.
    for (const std::string_view routes :
         {"", "{Side: Enemy3, _patrolPathDatas: []}", "{Side: Enemy3, _patrolPathDatas: [{PatrolPoints: []}]}"}) {
        TestGame game(Battlefield({}, false, routes));
        const Clone& guard = Enlist({.position = {10, 0, 10}, .side = Enemy3, .prefab = Soldier});
        game.RunFor(3);
        EXPECT_LT(glm::distance(PositionOf(guard), Vec3(10, 0, 10)), 0.3f) << routes;
        EXPECT_EQ(AnimationOf(guard), "Idle") << routes;

        // Four away from the guard, so it has to notice the intruder from where it stands and deal
        // with it.
        const Clone& intruder = Enlist({.position = {10, 0, 14}, .hp = 10});
        EXPECT_TRUE(game.RunUntil([&] { return IsDead(intruder); }, 5)) << routes;
        const bool hasRoute = routes.find("PatrolPoints") != std::string_view::npos;
        // An entry with an empty path still counts as found, so the error line belongs to the
        // first two cases only.
        EXPECT_EQ(game.log.TakeErrors("Not found patrolPath by side = Enemy3"), hasRoute ? 0 : 1) << routes;
    }
}

TEST(Soldiers, OneThatLacksAStateKeepsItsCurrentOneAndAnEmptyEntryIsPassedOver) {
    TestGame game(Battlefield(
        {.content = {
             {"Templates/Idler", "{template: Templates/Units/Soldier, Clone: {_states: [null, FreeAIState, null]}}"},
         }}));
    const Clone& idler = Enlist({.prefab = "Templates/Idler"});
    game.RunFor(1);
    // The request for the missing state is logged once and changes nothing, where clearing the
    // current state would have left the soldier without any.
    EXPECT_EQ(idler.CurrentActionType(), UnitActionType::Free);
    EXPECT_EQ(game.log.TakeErrors("Not found state by type = Patrol"), 1);
}

TEST(Soldiers, OneSentToTheTeleportWalksUntilItIsOnTheArenaWhereNoResolverTakesOver) {
    TestGame game(Battlefield());
    const Clone& walker = Enlist({.area = TeleportDestinationType::Base});
    // A second AI over the walker's data, which moves on just when the test updates it.
    UnitAI ai;
    ai.Init({std::make_shared<FreeAIState>(), std::make_shared<MoveToTeleportAIState>()},
            std::static_pointer_cast<UnitAIData>(walker.Data()));

    ai.ChangeState(UnitActionType::MoveToTeleport);
    // Still at the base, so the update keeps the state and its target.
    ai.DoUpdate(1);
    EXPECT_EQ(ai.CurrentActionType(), UnitActionType::MoveToTeleport);
    EXPECT_EQ(walker.AIData().MoveAgent().TargetPosition, Vec3(-6, 0, 30));

    walker.Data()->SetTeleportDestinationType(TeleportDestinationType::Arena);
    // On the arena the state is finished and the AI has to ask what comes next. No resolver is
    // known for this type, and the lookup throws.
    EXPECT_THAT([&] { ai.DoUpdate(1); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("not found type = MoveToTeleport")));
}

TEST(Soldiers, OneWhoseEnemyIsGoneWhenItRePathsGoesOnPatrolOnce) {
    TestGame game(Battlefield());
    const Clone& chaser = Enlist({});
    const Clone& enemy = Enlist({.position = {0, 0, 38}, .side = CloneSide::Player});
    UnitAI ai;
    ai.Init({std::make_shared<FreeAIState>(), std::make_shared<PatrolAIState>(),
             std::make_shared<MoveToTargetAIState>(), std::make_shared<AttackAIState>()},
            std::static_pointer_cast<UnitAIData>(chaser.Data()));
    // The enemy is set by hand, since the state to be entered needs a target to walk to.
    chaser.Data()->EnemyData().SetEnemy(enemy.Data().get());
    ai.ChangeState(UnitActionType::MoveToTarget);
    int changes = 0;
    // Subscribed after the first change, so the count covers just what follows the enemy's death.
    const engine::Subscription counting = ai.OnCurrentStateChanged.Subscribe([&] { ++changes; });

    Kill(enemy);
    ai.DoUpdate(0.3f);
    EXPECT_EQ(ai.CurrentActionType(), UnitActionType::Patrol);
    // One change means that the AI goes straight to patrol, without passing through another state
    // in the same update.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chaser.AIData().MoveAgent().TargetPosition, Vec3(-6, 0, 30)) << "the route's first point";
}

TEST(Soldiers, OneThatIsDestroyedAliveReadsAsDeadAndCannotBeMeasured) {
    TestGame game(Battlefield());
    const Clone& clone = Enlist({});
    // Keeps the data beyond the object, as another unit would that still has it as its enemy.
    const std::shared_ptr<UnitData> gone = clone.Data();
    clone.Owner().Destroy();
    // Destruction takes effect at the end of the frame, so one step is needed before the data can
    // be checked.
    game.Step();
    EXPECT_TRUE(gone->Health().IsDie());
    EXPECT_EQ(CloneController::Instance().GetCount(Enemy1, CloneTargetType::None), 0);

    // The failed measurement also writes to standard output. Capturing it lets the test check that
    // something was written.
    testing::internal::CaptureStdout();
    EXPECT_ANY_THROW(AIUnitUtils::SqrMagnitude(*game.Hero().Data(), *gone));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(IsEmpty()));
}

TEST(Soldiers, AnEnemyThatDiesOrLeavesTheArenaIsReplacedAtOnce) {
    TestGame game(Battlefield());
    const Clone& fighter = Enlist({.side = CloneSide::Player});
    const Clone& first = Enlist({.position = {0, 0, 32}});
    game.Step(3);
    const Clone& far = Enlist({.position = {4, 0, 30}});
    const Clone& near = Enlist({.position = {-3, 0, 30}});
    game.Step(3);
    EXPECT_EQ(EnemyOf(fighter), first.Data().get()) << "a busy soldier ignores newcomers";

    Kill(first);
    // No step lies between the death and this check: the replacement is chosen during the kill
    // itself, and it is the one at distance 3, not the one at 4.
    EXPECT_EQ(EnemyOf(fighter), near.Data().get());
    // Leaving for the base must have the same effect as dying, again without a step.
    near.Data()->SetTeleportDestinationType(TeleportDestinationType::Base);
    EXPECT_EQ(EnemyOf(fighter), far.Data().get());

    // Moved out of reach while alive and on the arena, so here the enemy is given up by the
    // regular updates and needs a few frames.
    far.Data()->PositionHolder().SetPosition({20, 0, 30});
    game.Step(3);
    EXPECT_EQ(EnemyOf(fighter), nullptr);
}

TEST(Soldiers, AtMostTwoLeaveTheirFightForTheHeroButTheIdleAlwaysTakeHim) {
    TestGame game(Battlefield());
    Enlist({.side = CloneSide::Player});
    std::vector<const Clone*> busy;
    // Three soldiers around one opponent, so that they are busy when the hero arrives.
    for (const float x : {-1.5f, 0.0f, 1.5f}) busy.push_back(&Enlist({.position = {x, 0, 28.5f}}));
    game.Step(3);

    SendHeroToArena(game, {0, 0, 24});
    const auto isOnHero = [&](const Clone* clone) { return EnemyOf(*clone) == game.Hero().Data().get(); };
    // The third stays in its fight. The limit holds for those that would have to leave one, as the
    // idle soldier below becomes the hero's third.
    EXPECT_EQ(std::ranges::count_if(busy, isOnHero), 2);

    const Clone& idle = Enlist({.position = {0, 0, 20}});
    game.Step(3);
    EXPECT_TRUE(isOnHero(&idle));
}

TEST(Soldiers, ABlowOnTheHeroShowsItsNumber) {
    TestGame game(
        Battlefield({.content = {{"Weapons/Stick", "{Weapon: {_damage: 10, _attackType: None, _attackRadius: 2}}"}}}));
    Enlist({.position = {0, 0, 34}, .prefab = Soldier});
    SendHeroToArena(game, {0, 0, 30});
    // Stops at the first blow, so exactly one number can be on show.
    ASSERT_TRUE(game.RunUntil([&] { return Hp(game.Hero()) < 100; }, 5));
    EXPECT_THAT(Numbers(), ElementsAre("-10"));
}

TEST(Soldiers, IgnoreABeaconWithoutAUnitAndMeasureOneWithoutAColliderToItsPosition) {
    TestGame game(
        Battlefield({.objects = "[{name: Stray, template: Templates/Units/Beacon, position: [0, 0, 30]}]",
                     .content = {{"Templates/Ghost", "{template: Templates/Dummy, Clone: {_collider: null}}"}}}));
    const Clone& soldier = Enlist({.position = {1, 0, 30}, .side = CloneSide::Player, .prefab = Soldier});
    game.RunFor(1);
    EXPECT_EQ(EnemyOf(soldier), nullptr);
    // The beacon is in the scene for a whole second but is reported once, not in each frame.
    EXPECT_EQ(game.log.TakeErrors("Unit is null. Path = "), 1);

    const Clone& ghost = Enlist({.position = {0, 0, 4}, .prefab = "Templates/Ghost"});
    // The attack distance is normally measured to the collider. Without one it has to equal the
    // distance between the positions.
    EXPECT_FLOAT_EQ(AIUnitUtils::AttackSqrMagnitude(*game.Hero().Data(), *ghost.Data()),
                    AIUnitUtils::SqrMagnitude(*game.Hero().Data(), *ghost.Data()));
}

TEST(Miners, WorkTheNearestNodeAtAnyDistanceAndWaitWhenNoneIsLeft) {
    TestGame game(Battlefield({}, true));
    const Clone& miner =
        Enlist({.position = {10, 0, 10}, .side = CloneSide::Player, .prefab = Soldier, .targetType = Miner});
    // A miner fights with the shovel's damage, whatever weapon the soldier's template brings.
    EXPECT_EQ(miner.Data()->Damage(), ShovelDamage);

    ASSERT_TRUE(game.RunUntil([] { return Coins() == 20; }));
    // Time enough to look for another node. The miner stays in the searching state and stands
    // idle, and does not turn to patrol.
    game.RunFor(2);
    EXPECT_EQ(miner.CurrentActionType(), UnitActionType::SearchMiningObject);
    EXPECT_EQ(AnimationOf(miner), "Idle");
}

TEST(Registry, FindsTheNearestLivingEnemyOnTheArenaAndTheLaterOfEquals) {
    TestGame game(Battlefield());
    CloneController& registry = CloneController::Instance();
    // The seeker itself is at the base, which does not keep it from finding enemies: the area is
    // asked of the candidates.
    const UnitData& seeker = *Enlist({.side = Enemy2, .area = TeleportDestinationType::Base}).Data();
    // This soldier and the next are closer than the real candidates, but one is on the seeker's
    // own side and the other is not on the arena.
    Enlist({.position = {0, 0, 30.5f}, .side = Enemy2});
    Enlist({.position = {0, 0, 31}, .area = TeleportDestinationType::Base});
    const Clone& ahead = Enlist({.position = {0, 0, 33}, .targetType = Miner});
    const Clone& behind = Enlist({.position = {0, 0, 27}});

    // Both candidates are 3 away, and the one enlisted later wins. A comparison that kept the
    // first of equals would return the other.
    EXPECT_EQ(registry.TryGetNearestEnemy(seeker, 5, false, 0, false), behind.Data().get());
    // The cone of 45 degrees leaves out the soldier behind, so the one ahead is found although it
    // loses the tie above.
    EXPECT_EQ(registry.TryGetNearestEnemy(seeker, 5, true, 45, false), ahead.Data().get());
    EXPECT_NE(registry.TryGetNearestEnemy(seeker, 2.9f, false, 0, false), nullptr) << "the range ends at the collider";
    // The centres are 3 apart, so 2.9 reaches the collider's edge and 2.4 does not.
    EXPECT_EQ(registry.TryGetNearestEnemy(seeker, 2.4f, false, 0, false), nullptr);
    EXPECT_THAT(registry.TryGetEnemiesInCone(seeker, 5, 45), ElementsAre(ahead.Data()));

    // One of the three enemies is a miner, so asking for clones gives two and asking for None
    // gives all three. The one at the base is included.
    EXPECT_EQ(registry.GetCount(Enemy1, CloneTargetType::Clone), 2);
    EXPECT_EQ(registry.GetCount(Enemy1, CloneTargetType::None), 3);
    // Here the area matters: the ally, the one ahead and the one behind are on the arena, the
    // other two are not.
    EXPECT_EQ(registry.GetAoeBossAttackCount(), 3);

    // Takes the seeker's whole 100 hit points: a dead unit finds no enemy.
    seeker.Health().Damage(nullptr, 100);
    EXPECT_EQ(registry.TryGetNearestEnemy(seeker, 5, false, 0, false), nullptr);
}

TEST(Factory, ABuffedCloneIsStrongerAndFasterAndLosesItsAuraWithItsLife) {
    TestGame game(
        Battlefield({.content = {{"Rage",
                                  "{kind: CloneBuffAsset, Id: Rage, AddDamagePercent: 0.25, AddMaxHpPercent: 0.5, "
                                  "AddMoveSpeedPercent: 0.5, BuffEffect: Effects/BuffAura}"}}}));
    const Clone& plain = Enlist({});
    const Clone& buffed = Enlist({.buff = engine::Resources::Load<CloneBuffAsset>("Rage")});
    // 100 raised by half. The damage rises by a quarter, from 10 to 12.5.
    EXPECT_EQ(Hp(buffed), 150);
    EXPECT_EQ(buffed.Data()->Damage(), 12.5f);
    EXPECT_FLOAT_EQ(buffed.AIData().MoveAgent().Agent().Speed(), 1.5f * plain.AIData().MoveAgent().Agent().Speed());
    EXPECT_EQ(CopiesOf("BuffAura"), 1);

    Kill(buffed);
    game.Step();
    EXPECT_EQ(CopiesOf("BuffAura"), 0);
    // A missing asset must end in an exception that can be caught, not in the use of a null
    // pointer.
    EXPECT_THROW(CloneFactory::CreateBuff(nullptr, nullptr), std::out_of_range);
    EXPECT_THROW(CloneFactory::CreateQuest(nullptr, nullptr), std::out_of_range);
}

TEST(Factory, ALabelShowsTheLevelOrALeadersNameLiterally) {
    TestGame game(
        Battlefield({.patches = {{"GeneralSettings", "NameColorDatas: [{Side: Player, Color: '#FF0000'}]\n"}}}));
    // The name contains markup on purpose.
    Facade::State().GeneralState.PlayerName = "A<br>B";

    EXPECT_EQ(LabelOf(Enlist({.side = CloneSide::Player})), "<#FF0000FF>3");
    // A leader shows a crown and the name in place of the level. The opening bracket in the name
    // is written as <lt>, so the text shows "<br>" and does not break the line.
    EXPECT_EQ(LabelOf(Enlist({.side = CloneSide::Player, .isLeader = true})),
              "<sprite name=\"crown\"><#FF0000FF>A<lt>br>B");
}

TEST(PatrolMovement, WaitsForItsStartAndThenLoopsItsRoute) {
    TestGame game(Battlefield({.objects = R"(
- {name: A, position: [10, 0, 0]}
- {name: B, position: [10, 0, 4]}
- name: Walker
  position: [6, 0, 0]
  NavAgent: {stoppingDistance: 0.3}
  PatrolMovement: {_isNeedActivate: true, _agent: ., _data: {PatrolPoints: [../A, ../B]}}
)"}));
    auto& walker = game.Get<PatrolMovement>("Test");
    game.RunFor(1);
    // The agent is ready and the route is set, yet without Init the walker must stay where it was
    // placed.
    EXPECT_NEAR(walker.GetTransform().Position().x, 6, 0.01f);

    walker.Init();
    for (const Vec3& point : {Vec3(10, 0, 0), Vec3(10, 0, 4), Vec3(10, 0, 0)}) {
        // The tolerance of 0.4 has to be larger than the stopping distance of 0.3, or the walker
        // would halt before the check is met. The third point is the first again and proves the
        // loop.
        EXPECT_TRUE(game.RunUntil([&] { return glm::distance(walker.GetTransform().Position(), point) < 0.4f; }, 3));
    }
}

TEST(ShippedWorld, AFighterAndAMinerFromTheBaseReachTheArenaAndGoToWork) {
    TestGame game(Battlefield({.isShipped = true}));
    Recruit recruit{.position = {0, 0, -20},
                    .side = CloneSide::Player,
                    .hp = 5000,
                    .prefab = "Templates/Units/Clone",
                    .area = TeleportDestinationType::Base};
    const Clone& fighter = Enlist(recruit);
    // The same recruit is enlisted again with just the target type changed, so fighter and miner
    // start from one spot and differ in their work alone.
    recruit.targetType = Miner;
    const Clone& miner = Enlist(recruit);
    const auto rival = Enlist({.position = {0, 0, 40}, .hp = 20, .prefab = Soldier}).Data();

    ASSERT_TRUE(game.RunUntil([&] { return fighter.Data()->IsOnArena() && miner.Data()->IsOnArena(); }));
    EXPECT_TRUE(game.RunUntil([] { return InventoryManager::GetItemCount("Ore") > 0; }));
    EXPECT_TRUE(game.RunUntil([] { return Kills(CloneSide::Player) > 0; }, 60));
}

TEST(ShippedWorld, TheRampLeadsToTheSecondFloorAndBack) {
    TestGame game({.isShipped = true});
    const auto area = [&] { return game.Hero().Data()->TeleportDestinationType(); };
    // Marked as done before the reload, so the map that is loaded next already finds the tutorial
    // step completed.
    Facade::State().TutorialState.CompletedTutorialSequenceNames.push_back("FirstSteps");
    game.ReloadMap();
    AwaitFadeIn(game);
    game.MoveHero({18.5f, 1, -18});
    game.Steer({1, 0});
    // Steering stays on between frames, so the hero walks until the area changes. The way back
    // then starts from wherever he has got to.
    ASSERT_TRUE(game.RunUntil([&] { return area() == TeleportDestinationType::SecondFloor; }, 3));
    game.Steer({-1, 0});
    EXPECT_TRUE(game.RunUntil([&] { return area() == TeleportDestinationType::Base; }, 3));
}

/// Keeps ten soldiers of each of four sides on the field, and watches that each of them keeps moving or fighting.
class Melee {
public:
    static constexpr float Patience = 20;  ///< Seconds that a soldier may spend on one spot without a blow.

    void Tick(float seconds) {
        for (std::size_t index = 0; index < _slots.size(); ++index) {
            Slot& slot = _slots[index];
            // Covers both an empty slot, as in the first tick, and a dead soldier. The new slot
            // starts with no idle time, and its spot at the origin is over 20 away from the gates,
            // so the real position is taken just below.
            if (!slot.clone || IsDead(*slot.clone)) slot = {Reinforce(index % 4)};

            // The attack state alone does not count as fighting: a soldier that attacks with no
            // enemy near would otherwise hide that it is stuck.
            const bool isFighting =
                slot.clone->CurrentActionType() == UnitActionType::Attack && slot.clone->AIData().IsNearEnemy();
            // The spot is moved only after more than one unit of way, so trembling in place does
            // not pass for movement. A fresh slot also sets the idle time back to zero.
            if (isFighting || glm::distance(slot.spot, PositionOf(*slot.clone)) > 1)
                slot = {slot.clone, PositionOf(*slot.clone)};
            // Added after the reset, so even a soldier that keeps busy shows one tick of idle
            // time.
            slot.idleTime += seconds;
            longestIdleTime = std::max(longestIdleTime, slot.idleTime);
        }
    }

    float longestIdleTime = 0;

private:
    struct Slot {
        engine::Ref<Clone> clone{};
        Vec3 spot{0};
        float idleTime = 0;
    };

    static Clone& Reinforce(std::size_t army) {
        static constexpr std::array Sides{CloneSide::Player, Enemy1, Enemy2, Enemy3};
        // Gates and sides belong together by index, so a change to one array needs the same change
        // in the other. The index must be below 4.
        static constexpr std::array Gates{Vec3(0, 0, 21.5f), Vec3(-12, 0, 34), Vec3(0, 0, 44), Vec3(12, 0, 34)};
        return Enlist({.position = Gates[army], .side = Sides[army], .hp = 60, .prefab = Soldier});
    }

    // Forty slots shared out by index modulo 4 give ten to each side.
    std::array<Slot, 40> _slots;
};

TEST(ShippedWorld, FortySoldiersFightForTenMinutesAndTheSceneEndsUnderFire) {
    // The shipped map, arena and routes, under a quest that never ends.
    TestGame game(
        Battlefield({.content = {{"QuestAssets/Endless",
                                  "{kind: KillQuestAsset, Id: Endless, ArenaSceneName: ArenaMeadow, "
                                  "MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]}"},
                                 {"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [QuestAssets/Endless]}"},
                                 {"Weapons/Slow", "{template: Weapons/Gun, BonusWeapon: {_timeFlightBullet: 5}}"}},
                     .isShipped = true}));
    game.ReloadMap();
    // Counted on a freshly loaded map, to be compared with the count after the next load at the
    // end.
    const std::size_t subscriptions = engine::Subscription::LiveCount();

    constexpr float Frame = 0.05f;
    Melee melee;
    // 12000 frames of 0.05 seconds are the 600 seconds of the battle.
    for (int frame = 0; frame < 10 * 60 * 20; ++frame) {
        // Comes before the frame, so the fallen are replaced first and the sides enter it at full
        // strength.
        melee.Tick(Frame);
        game.RunFrame(Frame);
    }
    RecordProperty("longest_idle_seconds", fmt::format("{:.1f}", melee.longestIdleTime));
    EXPECT_LT(melee.longestIdleTime, Melee::Patience);
    for (const CloneSide side : {CloneSide::Player, Enemy1, Enemy2, Enemy3}) EXPECT_GT(Kills(side), 50);

    // A bullet that flies for 5 seconds makes it likely that some are in the air when the scene
    // ends.
    game.Hero().SetBonusWeapon(engine::Resources::LoadTemplate<Weapon>("Weapons/Slow"));
    game.Hero().Data()->Health().SetBaseMaxHp(1e6f);
    // Raising the maximum is followed by a respawn, which brings the current hit points up to it.
    // Hero and target then both outlast the rest of the test.
    game.Hero().Data()->Health().RespawnWithMaxHp();
    const engine::Ref<Clone> target = Enlist({.position = {0, 0, 29}, .hp = 1e6f});
    const std::weak_ptr<UnitData> targetData = target->Data();
    SendHeroToArena(game, {0, 0, 27});
    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") > 0; }));

    int bulletsAtTheEnd = 0;
    MapSwitchManager::Reload();
    ASSERT_TRUE(game.RunUntil([&] {
        // Sampled in each frame while the target exists, so the value that remains is from the
        // last moment before the scene went.
        if (target) bulletsAtTheEnd = CopiesOf("Pellet");
        return !target;
    }));
    game.Step();
    EXPECT_TRUE(targetData.expired());
    // Without a bullet in flight at that moment, the checks for leftovers below would prove
    // nothing.
    EXPECT_GT(bulletsAtTheEnd, 0);
    EXPECT_THAT(game.All<Clone>(), IsEmpty());
    EXPECT_EQ(CopiesOf("Pellet"), 0);
    // Fewer is fine, as the battle's soldiers are gone. More would mean that something from the
    // old scene is still subscribed.
    EXPECT_LE(engine::Subscription::LiveCount(), subscriptions);
}

}  // namespace
}  // namespace game
