/*
 * Gives buffs to the hero in a running test game and checks them from three sides: the
 * controller's list of active buffs, the records in the saved state, and the effect on the game
 * itself. A table of kinds goes through one shared life cycle of gain, restart, end and next
 * match, and the single tests after it cover how buffs block, end or outlast one another. Time is
 * moved by hand: the wall clock is advanced or a restart is given a number of seconds, and a
 * following step or run lets the game react before the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/Drone.h"
#include "game/economy/kinds/CloneBuffBuilding.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/MatchBed.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/buffs/PlayerBuffUI.h"
#include "game/match/events/DeathZone.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

// The numbers here hold the tests together. Empty start items let the Gift row expect exactly 7
// coins, the durations of 60 match the default `end` of `Kind`, and a match of 300 seconds lies
// between the restarts of 100 and 400 that tell "same match" from "next match".
GameSetup BuffsBed() {
    return {.objects = R"(
- {name: Lab, template: Templates/Buildings/CloneLab, position: [20, 0, 20]}
- {name: Buildings, CloneBuffController: {CloneBuffBuildings: [../Lab]}})",
            .content = {{"BuffAssets/Potion", "{kind: PlayerBuffAsset, Id: Potion, Duration: 60, AddMaxHpPercent: 1}"},
                        {"BuffAssets/Might", "{kind: PlayerBuffAsset, Id: Might, Duration: 60, AddDamagePercent: 1}"},
                        {"BuffAssets/Forever", "{kind: PlayerBuffAsset, Id: Forever, IsAlways: true}"}},
            .patches = {{"GeneralSettings", "StartItems: []\nOfflineMatchDurationTime: 300"},
                        {"BuffAssets/CloneRage", "Duration: 60"},
                        {"BuffAssets/Blaster", "Duration: 60"},
                        {"BuffAssets/DeathAura", "Duration: 60"},
                        {"BuffAssets/Gift", "RewardDatas: [" + Coins(7) + "]"}}};
}

BuffController& Buffs() {
    return BuffController::Instance();
}

// The result is dereferenced unchecked, so the id must name an asset that the game has loaded.
const BuffAsset& AssetOf(const std::string& id) {
    return *AssetsManager::TryGetBuffAsset(id);
}

// Adds the buff without asking `CanAddBuff` first, so a test can also force a buff that the
// controller would refuse to offer.
void Give(const std::string& id) {
    Buffs().AddBuff(AssetOf(id));
}

// Keeps the order of the controller's list, which tests with several buffs compare element by
// element.
std::vector<std::string> Active() {
    std::vector<std::string> ids;
    for (const auto& buff : Buffs().Buffs()) ids.push_back(buff->BuffAsset().Id);
    return ids;
}

// Reads the saved state, not the controller. The two can differ: a potion ended by the suit is no
// longer active, yet its record still counts as in use.
std::vector<std::string> Recorded() {
    std::vector<std::string> ids;
    for (const auto& [id, record] : Facade::State().MatchState.BuffsState.BuffStates) ids.push_back(id);
    return ids;
}

// The suit shows as a difference between the armor the player wears and the current one of the
// upgrades; without it both are the same.
bool WearsSuit() {
    return UpgradeController::Instance().GetPlayerArmor() != UpgradeController::Instance().GetCurrentArmor();
}

bool HoldsBlaster(TestGame& game) {
    const auto weapons = game.Hero().Owner().FindAllInChildren<Weapon>();
    return std::ranges::any_of(weapons,
                               [](const Weapon* weapon) { return weapon->Owner().Name().starts_with("Blaster"); });
}

// Needs a drone in play. Call it afresh after a restart instead of keeping the reference, since
// the restored drone need not be the same object.
UnitData& DroneData(TestGame& game) {
    return *game.Get<Drone>().Data();
}

struct Kind {
    // Instant buffs act at once and never stay listed, timed ones end by the clock, and the last
    // kind ignores the clock and ends with its unit or with the match.
    enum Lifetime { Instant, Timed, UntilDestroyed };

    std::string id;
    Lifetime lifetime;
    std::function<bool(TestGame&)> isInEffect;
    // Sixty seconds cover the whole duration set in the bed, so a timed row needs no `end` of its
    // own.
    std::function<void(TestGame&)> end = [](TestGame&) { engine::WallClock::Pass(60); };
};

// Each check looks at the game and not at the controller, so a buff that is listed but does
// nothing fails, as does an effect that stays behind.
const Kind Kinds[] = {
    {"AidKit", Kind::Instant, [](TestGame&) { return HeroData().Health().IsFullHp(); }},
    {"Gift", Kind::Instant, [](TestGame&) { return Count("Coin") == 7; }},
    {"CannonShot", Kind::Instant, [](TestGame&) { return CannonShotController::Instance().IsDuringShot(); }},
    {"CloneRage", Kind::Timed, [](TestGame& game) { return game.Get<CloneBuffBuilding>().State().Locked; }},
    {"Potion", Kind::Timed, [](TestGame& game) { return !game.All<PlayerBuffUI>().empty(); }},
    {"Blaster", Kind::Timed, HoldsBlaster},
    {"DeathAura", Kind::Timed, [](TestGame& game) { return !game.All<DeathZone>().empty(); }},
    {"Drone", Kind::UntilDestroyed, [](TestGame& game) { return !game.All<Drone>().empty(); },
     [](TestGame& game) { Kill(DroneData(game)); }},
    {"Robot", Kind::UntilDestroyed, [](TestGame&) { return WearsSuit(); }, [](TestGame&) { Kill(HeroData()); }},
};

class BuffKinds : public TestWithParam<Kind> {
protected:
    // Steps first, so that anything put off to the next frame has happened. The lists are compared
    // whole: an inactive buff means both are empty, so a stray buff or a leftover record fails
    // too.
    void Expect(bool isActive, const char* when) {
        SCOPED_TRACE(when);
        game.Step(2);
        const auto ids = isActive ? std::vector{GetParam().id} : std::vector<std::string>();
        EXPECT_EQ(Active(), ids);
        EXPECT_EQ(Recorded(), ids);
        EXPECT_EQ(GetParam().isInEffect(game), isActive);
    }

    TestGame game{BuffsBed()};
};

TEST_P(BuffKinds, IsGainedKeptOverARestartAndEndsLeavingNothing) {
    const Kind& kind = GetParam();
    // One lost hit point makes the AidKit row start out as not in effect; a hero at full health
    // would pass its check before the buff is given.
    Hurt(HeroData(), 1);
    Expect(false, "at first");
    Give(kind.id);

    if (kind.lifetime == Kind::Instant) {
        // Checked before any step, because an instant buff has to act inside the call that adds
        // it.
        EXPECT_TRUE(kind.isInEffect(game));
        game.Step();
        EXPECT_THAT(Recorded(), IsEmpty());

        // Quitting in the very frame leaves its record in the save.
        Give(kind.id);
        // Counted after the second gift, so for Gift this is 7 + 7 = 14. The record left in the
        // save must not pay out again on loading, which would make it 21.
        const double coins = Count("Coin");
        game.Restart();
        EXPECT_THAT(Recorded(), IsEmpty());
        EXPECT_EQ(Count("Coin"), coins);
        EXPECT_FALSE(CannonShotController::Instance().IsDuringShot());
        return;
    }

    Expect(true, "gained");
    // Twenty of the sixty seconds pass, so a timed buff comes back with about 40 left and the 60
    // passed by `end` are more than enough.
    game.Restart(20);
    Expect(true, "restarted before its end");
    kind.end(game);
    // A killed drone stays in the scene for its die time, so the run has to outlast that before no
    // drone is found.
    game.RunFor(Facade::Settings().DroneDieTime + 0.1f);
    Expect(false, "ended");

    Give(kind.id);
    // Longer than the duration of 60 but still inside the match of 300: timed buffs are gone,
    // while the suit and the drone remain.
    game.Restart(100);
    Expect(kind.lifetime == Kind::UntilDestroyed, "restarted after its duration");
    // Longer than a whole match, which ends even the buffs that have no time limit.
    game.Restart(400);
    Expect(false, "in the next match");
}

// The id becomes the name of the test, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, BuffKinds, ValuesIn(Kinds), [](const auto& info) { return info.param.id; });

TEST(Buffs, APotionChangesTheHeroAndCountsDownToItsSavedEnd) {
    TestGame game(BuffsBed());
    const float maxHp = HeroData().Health().MaxHp();
    const float damage = HeroData().Damage();
    Hurt(HeroData(), 5);
    Give("Might");
    // An `AddDamagePercent` of 1 means a full hundred percent on top, hence twice the damage.
    EXPECT_EQ(HeroData().Damage(), 2 * damage);
    EXPECT_EQ(HeroHp(), maxHp - 5) << "only a potion that adds hit points heals";
    // Might and Potion are of the same kind, and one such buff at a time blocks the next; a weapon
    // buff is not affected.
    EXPECT_FALSE(Buffs().CanAddBuff(AssetOf("Potion")));
    EXPECT_TRUE(Buffs().CanAddBuff(AssetOf("Blaster")));
    engine::WallClock::Pass(60);
    game.Step();
    EXPECT_EQ(HeroData().Damage(), damage);

    Give("Potion");
    // The maximum doubles and the hero is filled up to it, although 5 hit points were missing.
    EXPECT_EQ(HeroHp(), 2 * maxHp);
    // Taken before the restart, because the label must count down to the original end and not
    // start a new minute. With 20 seconds gone it reads about "0:40".
    const std::int64_t endTime = TimeManager::Timestamp() + 60;
    game.Restart(20);
    game.Step();
    EXPECT_EQ(PlayerBuffUI::Instance().Owner().FindInChildren<engine::Text>()->GetText(),
              fmt::format("0:{}", endTime - TimeManager::Timestamp()));
    engine::WallClock::Pass(40);
    game.Step();
    // The maximum falls back when the potion ends, and the current hit points are cut down with
    // it.
    EXPECT_EQ(HeroHp(), maxHp);
}

TEST(Buffs, AnEndlessBuffOutlastsTheMatch) {
    TestGame game(BuffsBed());
    Give("Forever");
    game.Restart(1e8);
    game.Step();
    EXPECT_THAT(Active(), ElementsAre("Forever"));
    // The largest 64-bit signed integer stands in the save as the end time, so no clock value gets
    // past it.
    EXPECT_THAT(game.StoredSave(), HasSubstr("9223372036854775807"));
}

TEST(Buffs, TheSuitEndsAPotionWhoseRecordBlocksItOnlyUntilItsTimeIsUp) {
    TestGame game(BuffsBed());
    Give("Potion");
    Give("Robot");
    EXPECT_THAT(Active(), ElementsAre("Robot"));
    EXPECT_FALSE(Buffs().CanAddBuff(AssetOf("Blaster")));
    Kill(HeroData());
    EXPECT_TRUE(HeroData().Health().IsFullHp());
    // The suit ended the potion early but left its record, which keeps the potion in use until the
    // original minute is over.
    EXPECT_TRUE(Buffs().IsInUse(AssetOf("Potion")));

    engine::WallClock::Pass(60);
    // No step is needed here: the answer follows from the clock as soon as the time is up.
    EXPECT_FALSE(Buffs().IsInUse(AssetOf("Potion")));
    Give("Potion");
    game.RunFor(1);
    EXPECT_THAT(Active(), ElementsAre("Potion"));
}

TEST(Buffs, TheSuitAndTheDroneKeepTheirHitPointsWhateverElseEnds) {
    TestGame game(BuffsBed());
    // In this order the restored suit ends the restored potion before the drone has had its turn.
    for (const char* id : {"Potion", "Robot", "Drone", "Gift"}) Give(id);
    game.Step();
    Hurt(HeroData(), HeroHp() - 11);
    // Hero and drone get different remainders, 11 and 12, so hit points restored to the wrong unit
    // would show.
    Hurt(DroneData(game), DroneData(game).Health().CurrentHp() - 12);
    // The second restart loads what the first one saved, so hit points lost while restoring would
    // come out here.
    for (int restart = 0; restart < 2; ++restart) {
        game.Restart();
        EXPECT_THAT(Active(), ElementsAre("Robot", "Drone"));
        EXPECT_EQ(HeroHp(), 11);
        EXPECT_EQ(DroneData(game).Health().CurrentHp(), 12);
    }
}

TEST(Buffs, TheSuitMendsInItsNumberOfTicksOrNotAtAll) {
    for (const int ticks : {4, 0}) {
        GameSetup setup = BuffsBed();
        setup.patches["BuffAssets/Robot"] =
            fmt::format("RegenData: {{RegenTime: 1, RegenCount: {}, IsAllTeleportDestinationType: true}}", ticks);
        TestGame game(setup);
        Give("Robot");
        Hurt(HeroData(), HeroHp() - 1);
        game.RunFor(1.5f);
        // One tick falls within 1.5 seconds and mends a quarter of the armor's hit points: with
        // 100 it goes from 1 to 26. A count of 0 must leave the 1 untouched instead of dividing by
        // zero.
        EXPECT_FLOAT_EQ(HeroHp(), ticks > 0 ? 1 + UpgradeController::Instance().GetPlayerArmor()->Hp() / 4 : 1);
    }
}

TEST(Buffs, TheShippedDroneMendsAtHomeAndOnTheArena) {
    TestGame game({.isShipped = true});
    Facade::State().TutorialState.CompletedTutorialSequenceNames.push_back("FirstSteps");
    // The map is loaded again so that it is built with the tutorial already marked as completed.
    game.ReloadMap();
    game.RunFor(1.5f);
    Give("Drone");
    // Held across the teleport, so the test also relies on the same drone following the hero to
    // the arena.
    const Health& health = DroneData(game).Health();
    const auto mends = [&](const char* where) {
        SCOPED_TRACE(where);
        Hurt(DroneData(game), 60);
        game.RunFor(2.5f);
        EXPECT_GT(health.CurrentHp(), 40);
        EXPECT_TRUE(game.RunUntil([&] { return health.IsFullHp(); }, 6));
    };

    mends("at home");
    game.MoveHero(game.At("Travel/PadToArena").GetTransform().Position());
    // The pad takes time to act, so the test waits for the arrival, and it stops here if that
    // fails, since the second check would say nothing about the arena.
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().Data()->IsOnArena(); }, 5));
    mends("on the arena");
}

TEST(Buffs, ASecondCopyAndAnUnknownRecordAreReportedAndPassedOver) {
    TestGame game(BuffsBed());
    // Written straight into the state, because `Give` needs an asset and this id has none. It is
    // reported when the restart reads the records.
    Facade::State().MatchState.BuffsState.TryGetOrCreateNew("Gone");
    Give("Drone");
    Give("Drone");
    EXPECT_EQ(game.log.TakeErrors("Drone is already active"), 1);
    EXPECT_THAT(game.All<Drone>(), SizeIs(1));

    game.Restart();
    EXPECT_EQ(game.log.TakeErrors("BuffAsset is null for Id = Gone"), 1);
    EXPECT_THAT(Active(), ElementsAre("Drone"));
}

TEST(Buffs, AnAidKitDoesNotRaiseTheDead) {
    TestGame game(BuffsBed());
    Kill(HeroData());
    Give("AidKit");
    EXPECT_EQ(HeroHp(), 0);
}

TEST(Buffs, ABuffEndedMeanwhileIsNotEndedAgainByTheWalkThatBeganWithIt) {
    TestGame game(BuffsBed());
    Give("Might");
    Give("CloneRage");
    int ended = 0;
    // As the hero's death in the suit does, from inside whatever hit it.
    const engine::Subscription nested = Buffs().OnBuffEnded.Subscribe([&] {
        // The first end starts a second walk inside the first, which ends the other buff. The
        // counter is raised before the call, so the nested event does not start a third.
        if (++ended == 1) Buffs().TryEndBuffs();
    });
    engine::WallClock::Pass(60);
    game.Step();
    // Two buffs, two events. An outer walk that still ended the second buff would make it 3.
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(Active(), IsEmpty());
}

TEST(Buffs, TheTimerNeverShowsATimeBelowNothing) {
    TestGame game(BuffsBed());
    // An end 5 seconds in the past would give a negative remainder if it were not held at zero.
    Facade::State().MatchState.BuffsState.TryGetOrCreateNew("Potion")->EndTime = TimeManager::Timestamp() - 5;
    const auto& potion = static_cast<const PlayerBuffAsset&>(AssetOf("Potion"));
    PlayerBuffUI::Instance().SetContent(potion, potion);
    EXPECT_EQ(PlayerBuffUI::Instance().Owner().FindInChildren<engine::Text>()->GetText(), "0:00");
}

TEST(Buffs, AWeaponsLabelBeginsWithItsDamageInTheHerosHands) {
    TestGame game(
        {.content = {{"Weapons/Stick", "{template: Weapons/Sword1, Weapon: {_damage: 6.45}}"},
                     {"BuffAssets/Unarmed", "{kind: PlayerWeaponBuffAsset, Id: Unarmed, _additionalText: ' a hit'}"}},
         .patches = {{"GeneralSettings", "PlayerDamageMultiplier: 2"},
                     {"BuffAssets/Blaster", "BonusWeapon: Weapons/Stick\n_additionalText: ' a hit'"}}});
    // 6.45 times the multiplier 2 is 12.9, shown as 12: the fraction is dropped, not rounded.
    EXPECT_EQ(AssetOf("Blaster").GetAdditionalText(), "12 a hit");
    EXPECT_EQ(AssetOf("Unarmed").GetAdditionalText(), " a hit") << "no weapon, no figure";
}

}  // namespace
}  // namespace game
