/*
 * Plays out the abilities of bosses and drones on a test battlefield and checks damage, rewards,
 * timing and cleanup. Abilities are written as text fragments that a test joins into the list of a
 * boss or drone template. The setup with these templates has to go into a running game first,
 * because the functions that spawn a boss or a drone load them by name from its content. After
 * that a test advances game time and reads hit points, coins, kills and the objects that exist.
 * Weak pointers and object references tell whether a unit is really gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/Battlefield.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/Drone.h"
#include "game/combat/units/SpawnDroneData.h"
#include "game/combat/visuals/AoeCircleVision.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/quests/BossQuestData.h"
#include "game/ui/floating/ResourceCounter.h"

namespace game {
namespace {

using namespace support;
using engine::Resources;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each of these fragments ends in a comma, so they can be joined with + in any order. YAML accepts
// the comma that is left before the closing bracket.
const std::string Die = "{kind: DieAbilityData, TriggerName: Die},";
const std::string Attack = "{kind: AttackAbilityData, TriggerName: Attack, Cooldown: 4},";
const std::string Patrol = "{kind: PatrolAbilityData, IdleTriggerName: Idle, RunTriggerName: Run},";
const std::string Wait = "{kind: WaitAbilityData, TriggerName: Idle, WaitTime: 0.1},";
// CloneCount is the number of enemies that sets the attack off, and Radius 4 makes a circle 8
// wide. AoeDelay is the time in which the circle fills.
const std::string Aoe =
    "{kind: AoeAttackAbilityData, TriggerName: Aoe, Cooldown: 60, CloneCount: 4, Radius: 4, AoeDelay: 1, "
    "StartEffectDelay: 1, KillEffect: Effects/Shockwave, CircleVisionPrefab: Templates/Units/AoeCircle},";
// Asks for three guards although the arena has two spawn points, so that the shortage shows up as
// an error line.
const std::string Guards =
    "{kind: SpawnClonesAbilityData, SpawnCount: 3, Prefab: Templates/Dummy, Armor: Armors/Thick, Weapons: "
    "[Weapons/Stick]},";
// A share of 0.25 means 250 of the boss's 1000 hit points.
const std::string Loot =
    "{kind: SpawnLootAbilityData, SpawnHpPercent: 0.25, SpawnPosition: Center, SpawnRewardDatas: "
    "[{PickUpItemPrefab: Templates/PickUps/Coin, RewardData: GiveItemsRewardData}]},";

// The weapon's 30 damage is what takes a victim of 100 hit points to 70 and then to 40.
GameSetup WithBoss(const std::string& abilities) {
    return Battlefield(
        {.content = {{"Templates/Ogre", "{template: Templates/Units/Boss, Boss: {_abilityDatas: [" + abilities + "]}}"},
                     {"Weapons/Log", "{template: Templates/Figures/Melee, Weapon: {_damage: 30, _attackRadius: 4}}"}}});
}

/// A boss of 1000 hit points at (0, 0, 30).
Boss& Summon(float currentHp = 1000) {
    BossQuestData data;
    data.MaxHp = 1000;
    data.Prefab = Resources::LoadTemplate<Boss>("Templates/Ogre");
    data.SpawnPosition = {0, 0, 30};
    data.Armor = Resources::LoadTemplate<Armor>("Armors/BossGolem");
    data.Weapons = {Resources::LoadTemplate<Weapon>("Weapons/Log")};
    // The current hit points are passed apart from the maximum, so a boss can also enter the field
    // already hurt, as one that is restored.
    return CloneFactory::CreateBoss(data, currentHp);
}

GameSetup WithDrone() {
    return Battlefield(
        {.content = {{"Weapons/Barrel", "{Weapon: {_damage: 6, _attackRadius: 7}}"}, {"Templates/Bee", R"(
template: Templates/Units/Drone
Drone:
  _abilityDatas:
    - {kind: DieAbilityData, TriggerName: Die}
    - {kind: DroneMoveAndAttackAbilityData, AttackTriggerName: Attack, Cooldown: 2, BulletPrefab: Weapons/Pellet, TimeFlightBullet: 1.5}
    - {kind: DroneMoveAbilityData, RunTriggerName: Run, WaitTime: 0.1}
)"}}});
}

Drone& Launch() {
    return CloneFactory::CreateDrone({.Prefab = Resources::LoadTemplate<Drone>("Templates/Bee"),
                                      .Armor = Resources::LoadTemplate<Armor>("Armors/Drone"),
                                      .Weapons = {Resources::LoadTemplate<Weapon>("Weapons/Barrel")}},
                                     50);
}

int GuardCount() {
    // The boss is counted on its own side, hence the minus one. This holds while exactly one
    // living boss is on the field.
    return CloneController::Instance().GetCount(CloneSide::Boss, CloneTargetType::None) - 1;
}

TEST(Boss, PaysThePlayersSideForTheHitPointsItLoses) {
    TestGame game(WithBoss(Die + Wait));
    // Counted before the first hit, so the last check can tell that no counter shown for the coins
    // stays behind.
    const auto counters = game.All<ResourceCounter>().size();
    const engine::Ref<Boss> boss = Summon(50);
    const auto hit = [&](ITargetData* from, float damage) {
        DamageManager::Damage(from, *boss->Data(), damage, {}, false);
    };

    // These two hits, from nobody and from a unit of another side, take 7.5 of the 50 hit points
    // and pay nothing.
    hit(nullptr, 5);
    hit(Enlist({}).Data().get(), 2.5f);
    EXPECT_EQ(Coins(), 0);
    hit(game.Hero().Data().get(), 37.5f);
    // Half a coin is not paid out: 37.5 hit points give 37.
    EXPECT_EQ(Coins(), 37);
    hit(Enlist({.side = CloneSide::Player}).Data().get(), 500);
    // Of the 500 damage just the 5 hit points that were left are paid, which makes 42, and the
    // kill reward comes on top.
    EXPECT_EQ(Coins(), 42 + boss->Data()->KillReward()->GiveItems()[0].Count);

    game.RunFor(Facade::Settings().BossDieTime + 0.1f);
    EXPECT_FALSE(boss);
    EXPECT_THAT(game.All<ResourceCounter>(), SizeIs(counters));
}

TEST(Boss, PatrolsUntilItMeetsAnEnemyAndThenStrikesAtItsCooldown) {
    TestGame game(WithBoss(Die + Attack + Patrol + Wait));
    const Boss& boss = Summon();
    ASSERT_TRUE(game.RunUntil([&] { return glm::distance(boss.GetTransform().Position(), Vec3(-5, 0, 37)) < 1; }, 10));

    // Stands 2 from the spot the boss has just reached, well within the weapon's radius of 4.
    const Clone& victim = Enlist({.position = {-5, 0, 39}, .side = CloneSide::Player});
    ASSERT_TRUE(game.RunUntil([&] { return Hp(victim) == 70; }, 3));
    // The cooldown of 4 seconds ends between the two checks: 3.8 seconds after the first blow
    // there is no second one, and by 4.4 there is exactly one.
    game.RunFor(3.8f);
    EXPECT_EQ(Hp(victim), 70);
    game.RunFor(0.6f);
    EXPECT_EQ(Hp(victim), 40);
}

TEST(Boss, StopsAndFallsWhenKilledOnPatrol) {
    TestGame game(WithBoss(Die + Patrol + Wait));
    const Boss& boss = Summon();
    game.RunFor(1);
    ASSERT_EQ(AnimationOf(boss), "Run");

    Kill(boss);
    game.RunFor(0.4f);
    // The place is noted 0.4 seconds after the kill, when the body has come to rest, and must hold
    // for the next 1.5 seconds.
    const Vec3 corpse = boss.GetTransform().Position();
    game.RunFor(1.5f);
    EXPECT_EQ(AnimationOf(boss), "Die");
    EXPECT_LT(glm::distance(boss.GetTransform().Position(), corpse), 0.01f);
}

TEST(Boss, StandsOnPatrolWhenTheArenasRouteHasNoPoints) {
    GameSetup setup = WithBoss(Die + Patrol + Wait);
    // Replaces the arena scene as a whole, with a single object that has no route points. The
    // change has to come before the game is built from the setup.
    setup.content["Scenes/TestArena"] = R"(
objects:
  - {name: Arena, Arena: {_miningController: ., _arenaEventController: .}, MiningController: {}, ArenaEventController: {}}
)";
    TestGame game(setup);
    const Boss& boss = Summon();
    game.RunFor(2);
    EXPECT_LT(glm::distance(boss.GetTransform().Position(), Vec3(0, 0, 30)), 0.01f);
}

TEST(Boss, WithNothingAvailableItPicksAgainInTheNextFrame) {
    TestGame game(WithBoss(Die));
    const Boss& boss = Summon();
    game.Step(5);
    // A living boss has no use for its one ability, so none is current. That it still falls within
    // two frames of its death shows that the choice is made again and again.
    EXPECT_EQ(boss.CurrentAbility(), nullptr);

    Kill(boss);
    game.Step(2);
    EXPECT_EQ(AnimationOf(boss), "Die");
}

TEST(Boss, PassesOverEmptyEntriesOfItsAbilitiesAndOfItsGuardsWeapons) {
    const std::string guard =
        "{kind: SpawnClonesAbilityData, SpawnCount: 1, Prefab: Templates/Dummy, Armor: Armors/Thick, Weapons: "
        "[null, Weapons/Stick]},";
    TestGame game(WithBoss("null, " + Die + guard + Wait));
    const Boss& boss = Summon();
    boss.Data()->Health().Damage(nullptr, 500);
    game.RunFor(0.3f);
    ASSERT_EQ(GuardCount(), 1);
    // The damage is the stick's, so the empty entry in front of it was skipped and not taken as
    // the guard's weapon.
    EXPECT_EQ(game.All<Clone>()[0]->Data()->Damage(), StickDamage);
}

TEST(Boss, SummonsAndDropsLootOnceEachAndNotWhenRestoredBelowTheThreshold) {
    TestGame game(WithBoss(Guards + Loot + Wait));
    const Boss& boss = Summon();
    // Takes off the difference to the wanted value, then leaves the boss time to finish a wait of
    // 0.1 seconds and choose again.
    const auto hurtTo = [&](float hp) {
        boss.Data()->Health().Damage(nullptr, Hp(boss) - hp);
        game.RunFor(0.3f);
    };

    hurtTo(501);
    EXPECT_EQ(GuardCount(), 0);
    // Half of the maximum already counts: 501 brings no guards, 500 does. Falling further to 250
    // and 100 brings no second group, but one piece of loot.
    hurtTo(500);
    EXPECT_EQ(GuardCount(), 2);
    EXPECT_EQ(Hp(*game.All<Clone>()[0]), 200);
    EXPECT_EQ(game.log.TakeErrors("Not enough spawnPoints. Has = 2, Need = 3"), 1);
    EXPECT_THAT(game.All<AbstractPickUpItem>(), IsEmpty());
    hurtTo(250);
    hurtTo(100);
    EXPECT_EQ(GuardCount(), 2);
    EXPECT_THAT(game.All<AbstractPickUpItem>(), SizeIs(1));

    // At 200 this boss is below both marks, 500 and 250, from the start, so the totals of two
    // guards and one pickup must not change.
    Summon(200);
    game.RunFor(0.3f);
    EXPECT_THAT(game.All<Clone>(), SizeIs(2));
    EXPECT_THAT(game.All<AbstractPickUpItem>(), SizeIs(1));
}

TEST(Boss, ItsAreaAttackWarnsAndThenKillsAllOtherSidesInTheCircle) {
    TestGame game(WithBoss(Aoe + Wait));
    Summon();
    // Data is held instead of the clone, since the object may be gone by the time its death is
    // checked.
    const auto rival = Enlist({.position = {3, 0, 30}, .hp = 5000}).Data();
    // Half a unit beyond the radius of 4. It still counts among the enemies that set the attack
    // off, but the blow must miss it.
    const Clone& outside = Enlist({.position = {-4.5f, 0, 30}, .side = CloneSide::Player});
    const Clone& guard = Enlist({.position = {0, 0, 33}, .side = CloneSide::Boss});
    SendHeroToArena(game, {0, 0, 26.2f});
    game.RunFor(0.5f);
    EXPECT_THAT(game.All<AoeCircleVision>(), IsEmpty()) << "three enemies are too few";

    // The fourth enemy, about 19 away from the boss: the count does not ask whether an enemy
    // stands inside the circle.
    Enlist({.position = {12, 0, 45}});
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<AoeCircleVision>().empty(); }, 0.3f));
    const engine::Object& circle = game.Get<AoeCircleVision>().Owner();
    game.RunFor(0.4f);
    EXPECT_EQ(circle.GetTransform().LocalScale().x, 8);
    // After 0.4 of the 1 second the fill has reached 0.4 of its full size.
    EXPECT_NEAR(circle.FindChild("Fill")->GetTransform().LocalScale().x, 0.4f, 0.03f);
    EXPECT_EQ(CopiesOf("Shockwave"), 0);
    game.RunFor(0.7f);
    EXPECT_EQ(CopiesOf("Shockwave"), 1);

    ASSERT_TRUE(game.RunUntil([&] { return rival->Health().IsDie(); }, 3));
    EXPECT_TRUE(IsDead(game.Hero()));
    EXPECT_THAT((std::vector{Hp(outside), Hp(guard)}), ElementsAre(100, 100));
    // The rival dies despite its 5000 hit points, and so does the hero, who stands 3.8 from the
    // centre.
    EXPECT_EQ(Kills(CloneSide::Boss), 2);
    EXPECT_THAT(game.All<AoeCircleVision>(), IsEmpty());
}

TEST(Boss, AnAreaAttackWithoutAWindUpShowsItsCircleFullAtOnce) {
    std::string aoe = Aoe;
    // Edits a copy of the fragment. The text searched for must match it letter for letter, or find
    // returns npos and replace throws.
    aoe.replace(aoe.find("AoeDelay: 1"), std::string("AoeDelay: 1").size(), "AoeDelay: 0");
    TestGame game(WithBoss(aoe + Wait));
    Summon();
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) Enlist({.position = {x, 0, 33}, .hp = 5000});
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<AoeCircleVision>().empty(); }, 1));
    EXPECT_EQ(game.Get<AoeCircleVision>().Owner().FindChild("Fill")->GetTransform().LocalScale().x, 1);
}

TEST(Boss, TheSceneMayEndDuringItsWindUp) {
    TestGame game(WithBoss(Aoe + Wait));
    for (const float x : {-3.0f, -2.0f, 2.0f, 3.0f}) Enlist({.position = {x, 0, 30}});
    // The reload is asked for first and the boss summoned half a second later, so that the scene
    // ends while the circle is still filling.
    MapSwitchManager::Reload();
    game.RunFor(0.5f);
    const std::weak_ptr<UnitData> boss = Summon().Data();
    ASSERT_THAT(game.All<AoeCircleVision>(), SizeIs(1));

    game.AwaitMap();
    // The pending attack must not keep the boss's data alive, nor land after the scene is gone.
    EXPECT_TRUE(boss.expired());
    EXPECT_EQ(Kills(CloneSide::Boss), 0);
}

TEST(Drone, FollowsTheHeroAndItsKillsCountAsHis) {
    TestGame game(WithDrone());
    const Drone& drone = Launch();
    EXPECT_EQ(Hp(drone), 50);
    EXPECT_EQ(CloneController::Instance().GetCount(CloneSide::Player, CloneTargetType::None), 1) << "only the hero";

    // Twelve hit points are two hits of 6, so the test can stop between them and check that the
    // drone keeps near the hero.
    const auto victim = Enlist({.position = {0, 0, 24}, .hp = 12}).Data();
    game.MoveHero({0, 0, 20});
    ASSERT_TRUE(game.RunUntil([&] { return victim->Health().CurrentHp() == 6; }, 8));
    EXPECT_LT(glm::distance(drone.GetTransform().Position(), game.Hero().WorldPosition()), 2.5f);
    EXPECT_THAT(Numbers(), ElementsAre("-6"));

    ASSERT_TRUE(game.RunUntil([&] { return victim->Health().IsDie(); }, 3));
    EXPECT_EQ(Coins(), KillReward);
    EXPECT_THAT(game.Events("Player kill"), SizeIs(1));
}

TEST(Drone, ItsBulletVanishesWithItOrWithTheScene) {
    TestGame game(WithDrone());
    const Clone& target = Enlist({.position = {0, 0, 4}});
    const engine::Ref<Drone> drone = Launch();
    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") == 1; }, 2));
    Kill(*drone);
    // Longer than the bullet's flight of 1.5 seconds, so a bullet that outlived its drone would
    // have hit the target by now.
    game.RunFor(2);
    EXPECT_FALSE(drone);
    EXPECT_EQ(CopiesOf("Pellet"), 0);
    EXPECT_EQ(Hp(target), 100);

    const std::weak_ptr<UnitData> second = Launch().Data();
    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") == 1; }, 2));
    game.ReloadMap();
    game.Step();
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(CopiesOf("Pellet"), 0);
}

TEST(Drone, RefusesTheAbilitiesOfABoss) {
    GameSetup setup = WithDrone();
    // Overwrites the drone's template with abilities made for a boss. The refusal comes when the
    // drone is created, not when the content is read.
    setup.content["Templates/Bee"] =
        "{template: Templates/Units/Drone, Drone: {_abilityDatas: [" + Patrol + Wait + "]}}";
    TestGame game(setup);
    EXPECT_THAT([] { Launch(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("no boss")));
    // The game has to keep running after the failed creation.
    game.RunFor(1);
}

TEST(Drone, TakesTheHerosAnchorsInTurn) {
    TestGame game(Battlefield());
    // Asking for the point moves on to the next one, so this is no plain getter: with two anchors
    // the third call gives the first again.
    const engine::Transform* first = &game.Hero().DronePoint();
    EXPECT_NE(&game.Hero().DronePoint(), first);
    EXPECT_EQ(&game.Hero().DronePoint(), first);
}

TEST(Drone, FollowsTheHeroHimselfWhenHeHasNoAnchors) {
    TestGame game({.overrides = "Hero: {Player: {_dronePoints: {_points: []}}}"});
    // With an empty list there is nothing to take turns with, and the hero's own transform serves
    // as the point to follow.
    EXPECT_EQ(&game.Hero().DronePoint(), &game.Hero().GetTransform());
}

}  // namespace
}  // namespace game
