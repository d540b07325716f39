/*
 * Plays the hero through short simulated fights and walks, then checks his movement, attacks,
 * death, equipment, robot suit and camera. A test builds a TestGame from a Battlefield or a setup
 * of its own, places clones with Enlist, steers or moves the hero, and advances frames with Step,
 * RunFor or RunUntil. The outcome is read from hit points, animation names, animator flags,
 * counted effect copies and logged events. Controllers are reached through Instance(), so a game
 * must be running before they are used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/combat/Battlefield.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/camera/CameraShaker.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/ScaledWeapon.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/framework/core/Facade.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"

namespace game {
namespace {

using namespace support;
using engine::Resources;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The buff asset ties the armour and the weapon together. Multipliers apply to the tier in use:
// 100 hit points become 300, and a blow of 10 becomes 20.
const Content RobotSuit{
    {"Armors/Suit", "{template: Armors/Robot, RobotArmor: {_hpMultiplier: 3}}"},
    {"Weapons/Fist",
     "{template: Weapons/RobotFist, RobotWeapon: {_damageMultiplier: 2, _attackRadius: 4, _attackAngle: 45}}"},
    {"BuffAssets/Suit", "{kind: RobotBuffAsset, Id: Suit, Armor: Armors/Suit, Weapons: [Weapons/Fist]}"},
};

// The asset exists only in a game that was set up with the RobotSuit content, so call this after
// creating such a game.
void PutOnRobotSuit() {
    BuffController::Instance().AddBuff(*Resources::Load<BuffAsset>("BuffAssets/Suit"));
}

// DeltaAngle gives the signed difference from 0, so a rotation of 340 degrees reads as -20 and a
// test can compare sizes to the left and right of straight ahead.
float YawOf(const Unit& unit) {
    return engine::DeltaAngle(0, engine::ToEuler(unit.GetTransform().Rotation()).y);
}

// Looks the armour up afresh on each call, because a new tier or a suit replaces it along with its
// animator. The unit must be wearing one, as the result is dereferenced unchecked.
engine::Animator& AnimatorOf(const Unit& unit) {
    return *unit.Owner().FindInChildren<Armor>()->Animator();
}

TEST(HeroMovement, SpeedFollowsTheStickOutsideItsDeadZone) {
    TestGame game(Battlefield());
    AwaitFadeIn(game);
    // Beyond the dead zone the speed is 5 units a second times the deflection: 0.2 gives 1 and 1.0
    // gives 5. The dead zone case has to come first, since it expects a yaw of 0 and nothing would
    // turn him back after a run to the right.
    for (const auto& [deflection, distance] : {std::pair{0.08f, 0.0f}, {0.2f, 1.0f}, {1.0f, 5.0f}}) {
        game.Steer({deflection, 0});
        game.Step(3);
        const float start = game.Hero().WorldPosition().x;
        game.RunFor(1);
        EXPECT_NEAR(game.Hero().WorldPosition().x - start, distance, 0.1f) << deflection;
        EXPECT_EQ(AnimationOf(game.Hero()), distance > 0 ? "Run" : "Idle");
        EXPECT_NEAR(YawOf(game.Hero()), distance > 0 ? 90 : 0, 1);
    }
}

TEST(HeroMovement, TurnsTheShortWayRound) {
    TestGame game(Battlefield());
    AwaitFadeIn(game);
    // 340 degrees is -20, and the stick points to atan(0.3 / 0.9), about 18.4. The short way
    // passes through 0 and stays under 21 in size, while the long way would pass 180 and fail in
    // the loop.
    game.Hero().GetTransform().SetRotation(engine::AngleAxis(340, engine::Up));
    game.Steer({0.3f, 0.9f});
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        ASSERT_LT(std::abs(YawOf(game.Hero())), 21);
    }
    EXPECT_NEAR(YawOf(game.Hero()), 18.4f, 1);
}

TEST(HeroMovement, StopsOutsideThePlayModeAndReturnsAfterAFall) {
    TestGame game(Battlefield());
    AwaitFadeIn(game);
    game.Steer({0, 1});
    game.RunFor(0.5f);
    ASSERT_TRUE(game.Hero().IsMoving());
    // The stick is still pushed when the mode changes, so it is the mode that has to stop him.
    GameModeManager::StartMode(GameMode::Settings);
    game.Step(2);
    const Vec3 stop = game.Hero().WorldPosition();
    game.RunFor(0.5f);
    EXPECT_NEAR(game.Hero().WorldPosition().z, stop.z, 0.001f);
    EXPECT_EQ(AnimationOf(game.Hero()), "Idle");

    // Back in play with the stick let go, the stick of before neither moves him nor makes him run.
    game.Steer({0, 0});
    GameModeManager::StartMode(GameMode::Play);
    game.Step(3);
    EXPECT_NEAR(game.Hero().WorldPosition().z, stop.z, 0.001f);
    EXPECT_EQ(AnimationOf(game.Hero()), "Idle");

    // Far outside the field there is nothing to stand on, and the fall has to bring him back to
    // the origin.
    game.MoveHero({100, 0, 0});
    EXPECT_TRUE(game.RunUntil([&] { return glm::length(game.Hero().WorldPosition()) < 0.1f; }, 3));
}

TEST(PlayerChecker, NoticesTheHeroAloneAndLosesHimWhenHeDies) {
    // The trigger covers z from 8 to 12. The clone at 11 is inside, and the hero is outside at 6.5
    // but inside at 9.
    TestGame game(Battlefield(
        {.objects =
             "[{name: Zone, position: [0, 0, 10], PlayerChecker: {}, SphereCollider: {radius: 2, trigger: true}}]"}));
    auto& zone = game.Get<PlayerChecker>("Test/Zone");
    std::string story;
    const auto onEnter = zone.OnPlayerEnter.Subscribe([&] { story += "in "; });
    const auto onExit = zone.OnPlayerExit.Subscribe([&] { story += "out "; });

    Enlist({.position = {0, 0, 11}, .side = CloneSide::Player});
    game.MoveHero({0, 0, 6.5f});
    EXPECT_FALSE(zone.HasPlayer()) << "neither a clone nor the hero's beacon counts";

    game.MoveHero({0, 0, 9});
    EXPECT_EQ(zone.PlayerNeaby().Get(), &game.Hero());
    // He dies inside the zone without walking out, so the death itself must raise the exit, and
    // raise it once.
    Kill(game.Hero());
    game.Step(2);
    EXPECT_EQ(story, "in out ");
}

TEST(HeroAttack, TurnsToACloneKillsItAndIsPaid) {
    TestGame game(Battlefield());
    // Keeps the data rather than the clone, so that the hit points can still be read after the
    // kill. The victim stands behind the hero, who arrives at z 30 and has to turn round for it.
    const auto victim = Enlist({.position = {0, 0, 28}, .hp = 25}).Data();
    SendHeroToArena(game, {0, 0, 30});

    // Stopping at the first loss leaves a single number to check. 25 points take three blows of
    // 10, the last of which removes 5.
    ASSERT_TRUE(game.RunUntil([&] { return victim->Health().CurrentHp() < 25; }, 2));
    EXPECT_THAT(Numbers(), ElementsAre("-10"));
    ASSERT_TRUE(game.RunUntil([&] { return victim->Health().IsDie(); }, 3));
    EXPECT_EQ(Coins(), KillReward);

    game.RunFor(1);
    EXPECT_FALSE(AnimatorOf(game.Hero()).GetBool("IsAttack"));
}

TEST(HeroAttack, ABlowMissesWhoeverHasLeft) {
    TestGame game(Battlefield());
    const Clone& target = Enlist({.position = {0, 0, 32}});
    SendHeroToArena(game, {0, 0, 30});
    ASSERT_TRUE(AnimatorOf(game.Hero()).GetBool("IsAttack"));

    // Moved in mid-swing from 2 to 10 units away. The blow must check the reach when it lands, not
    // when the swing starts.
    target.Data()->PositionHolder().SetPosition({0, 0, 40});
    game.RunFor(1.5f);
    EXPECT_EQ(Hp(target), 100);
    EXPECT_FALSE(AnimatorOf(game.Hero()).GetBool("IsAttack"));
}

TEST(HeroAttack, SwitchingToTheMiningWeaponStartsTheSwingTwiceAndMines) {
    // The start effect makes every start of a swing countable as a copy of Muzzle. The second
    // argument of Battlefield puts a rock on the field to mine.
    TestGame game(Battlefield({.content = {{"Weapons/Shovel",
                                            "{template: Templates/Figures/Tool, Weapon: {_damage: 4, "
                                            "_startAttackEffectDatas: [{Effect: Effects/Muzzle, SpawnPoint: .}]}}"}}},
                              true));
    game.Step();
    SendHeroToArena(game, {0, 0, 38});
    game.Step(2);
    EXPECT_EQ(CopiesOf("Muzzle"), 2);
    // Near the rock his damage is that of the mining weapon, which shows that the switch has
    // happened.
    EXPECT_EQ(game.Hero().Data()->Damage(), ShovelDamage);

    EXPECT_TRUE(game.RunUntil([] { return Coins() == 20; }, 5));
}

TEST(HeroAttack, ABulletHitsAfterItsFlightUnlessItsTargetDiesFirst) {
    TestGame game(Battlefield());
    game.Hero().SetBonusWeapon(Resources::LoadTemplate<Weapon>("Weapons/Gun"));
    const Clone& target = Enlist({.position = {0, 0, 36}});
    SendHeroToArena(game, {0, 0, 30});

    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") == 1; }, 1));
    EXPECT_TRUE(AnimatorOf(game.Hero()).GetBool("IsRangeAttack"));
    EXPECT_FALSE(AnimatorOf(game.Hero()).GetBool("IsAttack"));
    // Splits the flight over 6 units: no harm after 0.25 s, then the pellet is gone and the damage
    // done within another 0.15 s.
    game.RunFor(0.25f);
    EXPECT_EQ(Hp(target), 100);
    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") == 0; }, 0.15f));
    EXPECT_EQ(Hp(target), 100 - 2 * StickDamage);

    ASSERT_TRUE(game.RunUntil([] { return CopiesOf("Pellet") == 1; }, 1));
    // The target dies with a second pellet in the air. The pellet must go too, and the player is
    // credited with no kill.
    Kill(target);
    game.Step(2);
    EXPECT_EQ(CopiesOf("Pellet"), 0);
    EXPECT_EQ(Kills(CloneSide::Player), 0);
}

TEST(HeroDeath, HeRespawnsAtHomeWithOneHitPoint) {
    TestGame game(Battlefield());
    AwaitFadeIn(game);
    Player& hero = game.Hero();
    const Clone& target = Enlist({.position = {0, 0, 32}});
    SendHeroToArena(game, {0, 0, 30});

    Kill(hero);
    // The stick is pushed while he lies dead and must not move him.
    game.Steer({1, 0});
    // Stops 0.1 s short of the end of the death, and the 0.2 s below then carry him past it.
    game.RunFor(Facade::Settings().DieTime - 0.1f);
    EXPECT_EQ(AnimationOf(hero), "Die");
    EXPECT_NEAR(hero.WorldPosition().x, 0, 0.01f);
    EXPECT_EQ(Hp(target), 100) << "his swing was cut short";
    EXPECT_THAT(game.Events("Player death"), SizeIs(1));

    game.Steer({0, 0});
    game.RunFor(0.2f);
    EXPECT_EQ(Hp(hero), 1);
    EXPECT_EQ(AnimationOf(hero), "Idle");
    EXPECT_LT(glm::length(hero.WorldPosition()), 0.1f);
    EXPECT_EQ(hero.Data()->TeleportDestinationType(), TeleportDestinationType::Base);

    // A second trip to the arena shows that the swing which death cut short does not block new
    // attacks.
    SendHeroToArena(game, {0, 0, 30});
    EXPECT_TRUE(game.RunUntil([&] { return Hp(target) < 100; }, 2));
}

TEST(Equipment, ANewTierHealsTheHeroAndCarriesHisMultipliers) {
    TestGame game(
        Battlefield({.patches = {{"GeneralSettings", "PlayerHpMultiplier: 1.5\nPlayerDamageMultiplier: 2\n"}}}));
    Player& hero = game.Hero();
    // The hero's 100 points times 1.5 make 150. The multipliers are his alone, so the clone below
    // keeps the plain stick damage.
    EXPECT_EQ(Hp(hero), 150);
    EXPECT_EQ(hero.Data()->Damage(), 2 * StickDamage);
    EXPECT_EQ(Enlist({}).Data()->Damage(), StickDamage);

    // Starting from 1 point makes the heal visible. The second tier has 200 points, and times 1.5
    // that is 300.
    hero.Data()->Health().Respawn(1);
    StatisticController::Instance().SpawnCloneByTrigger();  // What the second armour tier waits for.
    game.Step();
    EXPECT_EQ(Hp(hero), 300);
    // The old armour must be gone in the same frame, or the hero would wear two.
    EXPECT_THAT(hero.Owner().FindAllInChildren<Armor>(), SizeIs(1));

    const UpgradeController& upgrades = UpgradeController::Instance();
    EXPECT_EQ(upgrades.GetCloneArmor(CloneTargetType::Clone)->Hp(), 200);
    // Clones sent against mining objects have an armour and a second weapon other than the hero's
    // current ones, but share his first weapon. The comparisons are by identity, not by value.
    EXPECT_NE(upgrades.GetCloneArmor(CloneTargetType::MiningObject), upgrades.GetCurrentArmor());
    EXPECT_EQ(upgrades.GetCloneWeapons(CloneTargetType::MiningObject)[0], upgrades.GetCurrentWeapons()[0]);
    EXPECT_NE(upgrades.GetCloneWeapons(CloneTargetType::MiningObject)[1], upgrades.GetCurrentWeapons()[1]);
}

TEST(Equipment, AnArmourTakenOffMidSwingLandsNoBlow) {
    const auto fight = [](TestGame& game) -> const Clone& {
        const Clone& target = Enlist({.position = {0, 0, 32}});
        SendHeroToArena(game, {0, 0, 30});
        return target;
    };
    // The same start gives the same frames, so a game of its own finds the frame of the first blow.
    int blowFrame = 0;
    {
        // The inner block ends the probe before the second game starts, so two games never exist
        // at once.
        TestGame probe(Battlefield());
        const Clone& target = fight(probe);
        // The count includes the step in which the blow lands. If that is step 50, the loop ends
        // with 50, and the real game below runs 49 steps and swaps the armour just before the
        // fiftieth. The limit of 180 keeps a missing blow from looping for ever.
        for (; Hp(target) == 100 && blowFrame < 180; ++blowFrame) probe.Step();
        ASSERT_EQ(Hp(target), 100 - StickDamage);
    }

    TestGame game(Battlefield());
    const Clone& target = fight(game);
    game.Step(blowFrame - 1);
    StatisticController::Instance().SpawnCloneByTrigger();  // A new armour tier, which the hero puts on at once.
    game.Step();
    EXPECT_EQ(Hp(target), 100) << "the old armour swung on until the frame ended";
    EXPECT_TRUE(game.RunUntil([&] { return Hp(target) == 100 - StickDamage; }, 3)) << "the new one fights";
}

TEST(RobotSuit, BootsBeforeItWalksAndBreaksInPlaceOfADeath) {
    TestGame game(Battlefield({.content = RobotSuit}));
    AwaitFadeIn(game);
    Player& hero = game.Hero();
    PutOnRobotSuit();
    // The suit triples the 100 points at once, before its start-up animation has ended.
    EXPECT_EQ(Hp(hero), 300);
    game.Steer({1, 0});
    // The stick is held during the start-up, which must still keep him standing until the time has
    // passed.
    game.RunFor(Facade::Settings().RobotInitAnimTime - 0.1f);
    EXPECT_EQ(AnimationOf(hero), "Init");
    EXPECT_FALSE(hero.IsMoving());
    EXPECT_THAT(game.All<RobotCone>(), SizeIs(1));

    game.RunFor(0.2f);
    game.Steer({0.9f, 0});
    game.Step(3);
    EXPECT_TRUE(hero.IsMoving());

    // A killing blow breaks the suit instead: he is left with his own full 100 points, keeps
    // running, and no death is logged.
    Kill(hero);
    game.Step(2);
    EXPECT_EQ(Hp(hero), 100);
    EXPECT_EQ(AnimationOf(hero), "Run");
    EXPECT_THAT(game.Events("Player death"), IsEmpty());
    EXPECT_THAT(game.All<RobotCone>(), IsEmpty());
}

TEST(RobotSuit, ItsWeaponsGoWithoutAConeOrATierThatIsNotSet) {
    // Takes away both the mining tier that the drill scales and the cone's prefab. Putting the
    // weapon on must cope with either being null.
    TestGame game({.overrides = "{Equipment: {UpgradeController: {_miningWeaponData: {Default: null}}}}",
                   .patches = {{"GeneralSettings", "RobotConePrefab: null\n"}}});
    game.Hero().SetBonusWeapon(Resources::LoadTemplate<Weapon>("Weapons/RobotDrill"));
    game.Step();
    const auto* drill = game.Hero().Owner().FindInChildren<RobotWeapon>();
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->Damage(), 0) << "no mining tier to scale";
    EXPECT_THAT(game.All<RobotCone>(), IsEmpty());
}

TEST(RobotSuit, SweepsItsWholeConeButOnlyOnTheArena) {
    TestGame game(Battlefield({.content = RobotSuit}));
    PutOnRobotSuit();
    const Clone& near = Enlist({.position = {0, 0, 2}});
    // About 3.4 units away and 27 degrees off the line to the near clone, inside the fist's reach
    // of 4. The clone behind is within reach as well, so only the angle can spare it.
    const Clone& far = Enlist({.position = {1.5f, 0, 3}});
    const Clone& behind = Enlist({.position = {0, 0, -3}});
    // The near clone is in reach all this time, and only being at the base holds the blows back.
    game.RunFor(3);
    EXPECT_EQ(Hp(near), 100);

    game.Hero().Data()->SetTeleportDestinationType(TeleportDestinationType::Arena);
    ASSERT_TRUE(game.RunUntil([&] { return Hp(near) < 100; }, 2));
    // Read in the frame of the first loss, so one blow must have hit both clones in front, each
    // for 20.
    EXPECT_THAT((std::vector{Hp(near), Hp(far), Hp(behind)}), ElementsAre(80, 80, 100));
}

TEST(Camera, FollowsTheEntryOfTheModeAndKeepsItWhenAModeHasNone) {
    TestGame game(Battlefield({.overrides = R"(
CameraRig:
  CameraFollow:
    _datas:
      - {GameMode: Play, Target: /Game/Hero, Offset: [0, 10, 0], Speed: 1}
      - {GameMode: Shop, Target: /Game/SpawnPoint, Offset: [0, 4, 0]}
)"}));
    const engine::Transform& rig = game.Get<CameraFollow>().GetTransform();
    game.MoveHero({3, 0, 0});
    game.Step(3);
    // The hero at (3, 0, 0) plus the offset (0, 10, 0) is where the rig belongs.
    EXPECT_LT(glm::distance(rig.Position(), Vec3(3, 10, 0)), 0.05f);

    GameModeManager::StartMode(GameMode::Shop);
    game.Step(3);
    // From height 10 towards 4, three frames leave it still above 7, so the change is not a jump.
    EXPECT_GT(rig.Position().y, 7) << "it glides";
    // No entry exists for this mode, so starting it throws. The rig must still finish its glide to
    // the shop's entry.
    EXPECT_THROW(GameModeManager::StartMode(GameMode::Scoreboard), std::out_of_range);
    game.RunFor(1.5f);
    EXPECT_LT(glm::distance(rig.Position(), Vec3(0, 4, 0)), 0.05f);
}

TEST(Camera, ShakesNeverAddUpAndEndAtRest) {
    TestGame game(Battlefield(
        {.overrides =
             "CameraRig/Camera: {CameraShaker: {_shakeAmount: 2, _shakePeriodTime: 0.4, _dropOffTime: 1.6}}"}));
    auto& shaker = game.Get<CameraShaker>();
    const Vec3 rest = shaker.GetTransform().Forward();
    const auto tilt = [&] { return engine::AngleBetween(shaker.GetTransform().Forward(), rest); };

    for (int shake = 0; shake < 4; ++shake) {
        shaker.Shake();
        game.RunFor(0.1f);
        // 0.1 s is a quarter of the 0.4 s period, where the swing peaks. The value agrees with a
        // fade that is squared: 2 * (1 - 0.1 / 1.6)^2 is about 1.76. Each new shake starts over,
        // so four in a row give the same tilt instead of a growing one.
        EXPECT_NEAR(tilt(), 1.76f, 0.1f);
    }
    // As long as the drop-off time, counted from 0.1 s after the last shake, so the fade has run
    // out.
    game.RunFor(1.6f);
    EXPECT_LT(tilt(), 0.05f);
}

TEST(Camera, AShakeWithoutAPeriodLeavesItAtRest) {
    TestGame game(Battlefield({.overrides = "CameraRig/Camera: {CameraShaker: {_shakePeriodTime: 0}}"}));
    auto& shaker = game.Get<CameraShaker>();
    const Vec3 rest = shaker.GetTransform().Forward();
    shaker.Shake();
    game.RunFor(0.5f);
    // A NaN angle would fail this comparison too, so a division by the zero period would not go
    // unnoticed.
    EXPECT_LT(engine::AngleBetween(shaker.GetTransform().Forward(), rest), 0.05f);
}

}  // namespace
}  // namespace game
