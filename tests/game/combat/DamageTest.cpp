/*
 * Checks who is hurt, paid and announced when damage is dealt directly, by radius or by the
 * cannon. Units come from Enlist, by default with 100 hit points, on the side Enemy1 and at (0, 0,
 * 30) on the arena, so each test names just what differs. Effects then show in hit points, coins,
 * statistics and texts. The cannon tests depend on game time, and their waits are chosen around
 * the delays in the Cannon text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/Battlefield.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/damage/DamageManager.h"
#include "game/framework/core/Facade.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum CloneSide;

constexpr const char* Cannon = R"(
Cannon:
  CannonShotController:
    _aoeEffectDelay: 0.5
    _shotAfterEffectDelay: 3.5
    _aoeDatas: [{Effect: Effects/Mark, SpawnPoint: ., Delay: 1, RepeatTime: 0.5, RepeatCount: 3}]
)";

GameSetup WithCannon() {
    return Battlefield({.overrides = Cannon,
                        .content = {{"Effects/Mark", "{template: Effects/Hit, CustomEffect: {IsEndless: true}}"}}});
}

TEST(Kills, OnlyThePlayersSideIsPaidAndOnlyTheHerosAreReported) {
    TestGame game(Battlefield());
    // Declared before the subscriptions, because their handlers write to it by reference and
    // locals are destroyed in reverse order.
    std::vector<std::string> raised;
    const auto note = [&](const char* what) {
        return [&raised, what](CloneSide from, CloneSide to) {
            raised.push_back(fmt::format("{} {} {}", what, engine::NameOf(from), engine::NameOf(to)));
        };
    };
    const auto onKill = DamageManager::OnKill.Subscribe(note("kill"));
    const auto onDie = DamageManager::OnDie.Subscribe(note("die"));
    const auto killOneBy = [](const Unit& attacker) {
        DamageManager::Damage(*attacker.Data(), *Enlist({.hp = 1}).Data(), {}, true);
    };

    killOneBy(Enlist({.side = Enemy2}));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(raised, ElementsAre("kill Enemy2 Enemy1", "die Enemy2 Enemy1"));

    // A soldier of the player's side earns the reward of 7 but raises no "Player kill" event. The
    // hero's kill below brings the coins to 14 and raises the one event, while the side's
    // statistics count both kills.
    killOneBy(Enlist({.side = CloneSide::Player}));
    EXPECT_EQ(Coins(), KillReward);
    EXPECT_THAT(game.Events("Player kill"), IsEmpty());

    killOneBy(game.Hero());
    EXPECT_EQ(Coins(), 2 * KillReward);
    EXPECT_THAT(game.Events("Player kill"), SizeIs(1));
    EXPECT_EQ(Kills(CloneSide::Player), 2);
    EXPECT_EQ(Kills(Enemy2), 1);
    EXPECT_EQ(Deaths(Enemy1), 3);
    EXPECT_TRUE(game.RunUntil([] { return IsShown(Facade::Settings().BetweenNamesKillText); }));
}

// The soldier 5 units up is 1.9 away on the ground and is hit by the radius of 2, though its full
// distance is about 5.3; the one at 2.1 is spared. The next two stand at the very centre, so only
// side and area can spare them. The hero, 1 away, drops from 100 to 70.
TEST(RadiusRule, IgnoresHeightAndSparesItsOwnSideAndOtherAreas) {
    TestGame game(Battlefield());
    SendHeroToArena(game, {0, 0, 29});
    const Clone& above = Enlist({.position = {1.9f, 5, 30}, .hp = 5});
    const Clone& beyond = Enlist({.position = {2.1f, 0, 30}});
    const Clone& own = Enlist({.side = Enemy2});
    const Clone& atHome = Enlist({.area = TeleportDestinationType::Base});

    AllDamageUnitsInRadiusRule({2, 30, Enemy2, "Ouch"}).Damage({.CenterPoint = {0, 0, 30}});

    EXPECT_TRUE(IsDead(above));
    EXPECT_THAT((std::vector{Hp(beyond), Hp(own), Hp(atHome), Hp(game.Hero())}), ElementsAre(100, 100, 100, 70));
    // Two units were hit, but a single number floats up.
    EXPECT_THAT(Numbers(), ElementsAre("Ouch"));
    EXPECT_EQ(Kills(Enemy2), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST(Cannon, HitsEverySideOnTheArenaAndAnnouncesOnlyWhatItPaid) {
    TestGame game(WithCannon());
    const Clone& weak = Enlist({.hp = 10});
    const Clone& strong = Enlist({.hp = 100});
    const Clone& own = Enlist({.side = CloneSide::Player});

    CannonShotController::Instance().Play(CloneSide::Player, 40);
    // The waits bracket the delays: at 1.4 seconds there is no mark yet, at 3.9 all three are out
    // and nobody is hurt, and at 4.1 the strike has landed.
    game.RunFor(1.4f);
    EXPECT_EQ(CopiesOf("Mark"), 0);
    game.RunFor(2.5f);
    EXPECT_EQ(CopiesOf("Mark"), 3);
    EXPECT_FALSE(IsDead(weak));

    game.RunFor(0.2f);
    EXPECT_TRUE(IsDead(weak));
    // Unlike the radius rule, the cannon hurts the side that fired it: 100 - 40 = 60. The hero was
    // not sent to the arena and keeps 100.
    EXPECT_THAT((std::vector{Hp(strong), Hp(own), Hp(game.Hero())}), ElementsAre(60, 60, 100));
    EXPECT_EQ(Coins(), KillReward);
    ASSERT_TRUE(game.RunUntil([] { return IsShown(Facade::Settings().GunBuildingKillText); }));
    EXPECT_TRUE(IsShown("+7"));
}

TEST(Cannon, TheFirstOfOverlappingStrikesToLandEndsTheShot) {
    TestGame game(WithCannon());
    CannonShotController& cannon = CannonShotController::Instance();
    const Clone& target = Enlist({});

    const engine::TaskHandle first = cannon.Play(Enemy2, 10);
    game.RunFor(1);
    EXPECT_TRUE(cannon.IsDuringShot());
    // The second strike starts a second after the first, so they land at 4 and 5 seconds. The
    // first landing already ends the shot for IsDuringShot, while the second task runs on and
    // takes its own 10 points. The limit of 1.1 seconds below is that gap plus a small margin.
    const engine::TaskHandle second = cannon.Play(Enemy2, 10);
    ASSERT_TRUE(game.RunUntil([&] { return !first.IsRunning(); }));
    EXPECT_EQ(Hp(target), 90);
    EXPECT_FALSE(cannon.IsDuringShot()) << "the arena events need not wait for the second strike";
    EXPECT_TRUE(second.IsRunning());

    ASSERT_TRUE(game.RunUntil([&] { return !second.IsRunning(); }, 1.1f));
    EXPECT_EQ(Hp(target), 80);
    EXPECT_FALSE(cannon.IsDuringShot());
}

TEST(Cannon, AStrikeEndsWithItsScene) {
    TestGame game(WithCannon());
    CannonShotController::Instance().Play(Enemy2, 999);
    game.RunFor(1);
    game.ReloadMap();

    // Enlisted after the reload, so that it belongs to the new scene. A strike that outlived the
    // old one would land 3 seconds from here, within the 4 that are run, and its 999 would kill.
    const Clone& newcomer = Enlist({});
    EXPECT_FALSE(CannonShotController::Instance().IsDuringShot());
    game.RunFor(4);
    EXPECT_EQ(Hp(newcomer), 100);
}

}  // namespace
}  // namespace game
