/*
 * Runs arena events in a small arena written as text and checks them by the clock. ArenaWith takes
 * the event text made by Illness, Zone or Mines, AwaitEvent lets time pass until an event is
 * active, and the tests then step to just before and just after an expected moment. Damage is read
 * from the hero's hit points, which start at 1000.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/hero/Player.h"
#include "game/framework/core/CustomEffect.h"
#include "game/match/MatchBed.h"
#include "game/match/events/ArenaEventController.h"
#include "game/match/events/DeathZone.h"
#include "game/match/events/IllnessZone.h"
#include "game/match/events/Mine.h"
#include "game/match/modes/Arena.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

constexpr engine::Vec3 SpotA{-10, 0, 30};
constexpr engine::Vec3 SpotB{0, 0, 30};
constexpr engine::Vec3 Aside{20, 0, 20};

/// An arena with the spots A, B and C, ten metres apart, that tries to start one of `events` every 100 s.
GameSetup ArenaWith(const std::string& events, const std::string& fields = "_useCooldawn: 100") {
    // The children's names are what an event's Points refer to, and their places must match SpotA
    // and SpotB. With the default wait of 100 s no second event comes up within a test.
    return {.content = {{"Scenes/TestArena", R"(
objects:
  - name: Arena
    Arena: {_miningController: ., _arenaEventController: .}
    MiningController: {}
    ArenaEventController: {)" + fields + ", _arenaEventDatas: [" +
                                                 events + R"(]}
    children: [{name: A, position: [-10, 0, 30]}, {name: B, position: [0, 0, 30]}, {name: C, position: [10, 0, 30]}]
)"},
                        {"Templates/Fuse",
                         "{template: Templates/Hazards/TimedMine, TimedMine: {_lifeTime: 4, "
                         "_rippleLeftTime: 2}}"}}};
}

const ArenaEvent* ActiveEvent() {
    return Arena::Instance().ArenaEventController().ActiveEvent();
}

/// Lets the wait for the next attempt pass in long frames. The event has had no frame when this returns.
void AwaitEvent(TestGame& game) {
    // 1010 frames of 0.1 s make 101 s, just past the wait of 100 s. A failed assertion here leaves
    // this function, not the test that called it.
    for (int frame = 0; frame < 1010 && ActiveEvent() == nullptr; ++frame) game.RunFrame(0.1f);
    ASSERT_NE(ActiveEvent(), nullptr);
}

std::string Illness(const std::string& fields) {
    return "{kind: IllnessZoneEventData, Prefab: Templates/Hazards/IllnessZone, " + fields + "}";
}

std::string Zone(const std::string& movement) {
    return "{kind: DeathZoneEventData, Weight: 1, Duration: 8, DeathZones: [{Prefab: Templates/Hazards/DeathZone, "
           "DeathZoneData: {DamageInRadiusData: {Radius: 2, Damage: 10}}, MoveDeathZoneData: {" +
           movement + "}}]}";
}

std::string Mines(const std::string& prefab, const std::string& fields) {
    return "{kind: MinesEventData, Weight: 1, MineData: {DamageInRadiusData: {Radius: 3, Damage: 10}}, Prefab: " +
           prefab + ", " + fields + "}";
}

// The shot falls 1.9 s after the gate opens, short of the 2 s wait, and puts the event off by 7 s:
// nothing at 6.9 s, active at 7.3 s. Weight 1 shows that the two candidates of weight 1000 were
// passed over, one with a closed gate, the other with no zones listed.
TEST(ArenaEvents, WaitForTheirConditionsAndForTheCannonAndComeOneAtATime) {
    TestGame game(ArenaWith(Illness("Weight: 1, Duration: 3") + ", " +
                                Illness("Weight: 1000, Duration: 1, ActiveCondition: " + Gate("Never")) +
                                ", {kind: DeathZoneEventData, Weight: 1000, Duration: 1}",
                            "_useCooldawn: 2, _useAfterCannonCooldawn: 7, _activateCondition: " + Gate("Go")));
    game.RunFor(3);
    Open("Go");
    game.RunFor(1.9f);
    CannonShotController::Instance().Play(CloneSide::Player, 0);
    game.RunFor(6.9f);
    EXPECT_EQ(ActiveEvent(), nullptr);

    game.RunFor(0.4f);
    ASSERT_NE(ActiveEvent(), nullptr);
    EXPECT_EQ(ActiveEvent()->GetWeight(), 1);
    game.RunFor(2.5f);
    EXPECT_THAT(game.All<IllnessZone>(), SizeIs(1));
    game.RunFor(0.7f);
    EXPECT_EQ(ActiveEvent(), nullptr);
}

TEST(ArenaEvents, TheIllnessHurtsAllSidesButItsOwnAndTakesItsCloudAlong) {
    // In 3.5 s the illness takes three times 5, so 1000 falls to 985. A hero of the illness's own
    // side keeps 1000.
    for (const auto& [side, hp] : {std::pair{"None", 985}, {"Player", 1000}}) {
        TestGame game(ArenaWith(
            Illness(fmt::format("Weight: 1, Duration: 3.5, IllnessZoneData: {{Damage: 5, FromSide: {}}}", side))));
        const auto clouds = [&] {
            return std::ranges::count(game.All<CustomEffect>(), true, &CustomEffect::IsEndless);
        };
        SendHeroToArena(game, Aside);
        AwaitEvent(game);
        EXPECT_EQ(clouds(), 1);
        game.RunFor(5);
        EXPECT_EQ(HeroHp(), hp);
        EXPECT_EQ(clouds(), 0);
    }
}

TEST(DeathZones, HitHalfASecondAfterEachWarningAndStayOnASinglePoint) {
    TestGame game(ArenaWith(Zone("Points: [A], CanMove: true, ChangeTargetTime: 0.1")));
    SendHeroToArena(game, SpotA + engine::Vec3(1.9f, 0, 0));
    AwaitEvent(game);
    // The checks fall at 1.4, 1.6, 2.4 and 2.6 s, which pins one hit between the first two and one
    // between the last two. The hero stands 1.9 m away, inside the radius of 2.
    for (const auto& [seconds, hp] : {std::pair{1.4f, 1000}, {0.2f, 990}, {0.8f, 990}, {0.2f, 980}}) {
        game.RunFor(seconds);
        EXPECT_EQ(HeroHp(), hp);
    }
    game.MoveHero(SpotA + engine::Vec3(2.1f, 0, 0));
    game.RunFor(6);
    EXPECT_EQ(HeroHp(), 980);
    EXPECT_THAT(game.All<DeathZone>(), IsEmpty());
}

// A hit is due about 1.5 s after the zone comes up, as the test above shows, but this one sets off
// at 1.2 s and covers the ten metres by 2.2 s. It may start at either point, so the hero is sent
// to wherever it lies.
TEST(DeathZones, AZoneThatSetsOffDropsItsHitAndWarnsAfreshOnArrival) {
    TestGame game(ArenaWith(Zone("Points: [A, B], CanMove: true, ChangeTargetTime: 1.2, Speed: 10")));
    AwaitEvent(game);
    const engine::Transform& zone = game.Get<DeathZone>().GetTransform();
    const engine::Vec3 start = zone.Position();
    SendHeroToArena(game, start);
    game.RunFor(2.4f);
    EXPECT_LT(glm::distance(zone.Position(), start == SpotA ? SpotB : SpotA), 0.11f);
    game.RunFor(5);
    EXPECT_EQ(HeroHp(), 1000);
}

TEST(DeathZones, OneWithoutPointsIsReportedAndLeftOut) {
    TestGame game(ArenaWith(Zone("Points: []")));
    AwaitEvent(game);
    EXPECT_EQ(game.log.TakeErrors("no points"), 1);
    EXPECT_THAT(game.All<DeathZone>(), IsEmpty());
}

TEST(Mines, TimedOnesLieOnDifferentPointsCountDownAndEndTheirEventEarly) {
    TestGame game(ArenaWith(Mines("Templates/Fuse", "Duration: 60, Points: [A, B, C], MinesCount: 5")));
    SendHeroToArena(game, SpotB);
    AwaitEvent(game);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Not found point for Mine. Index = 3", "Not found point for Mine. Index = 4"));
    std::set<float> places;
    for (const Mine* mine : game.All<Mine>()) places.insert(mine->GetTransform().Position().x);
    EXPECT_THAT(places, ElementsAre(-10, 0, 10));

    const engine::Object& mine = game.Get<Mine>().Owner();
    game.RunFor(0.7f);
    // The readings fall at 1.7, 2.7, 3.7 and 4.7 s, and the mine goes off before 5.1 s. The two
    // mines ten metres away cannot reach the hero with a radius of 3.
    for (const int left : {4, 3, 2, 1}) {
        game.RunFor(1);
        EXPECT_EQ(mine.FindInChildren<engine::Text>()->GetText(), std::to_string(left));
        EXPECT_EQ(mine.Find<engine::Animator>()->GetBool("IsRipple"), left <= 2);
    }
    EXPECT_EQ(HeroHp(), 1000);
    game.RunFor(0.4f);
    EXPECT_EQ(HeroHp(), 990);
    EXPECT_EQ(ActiveEvent(), nullptr);
}

// The hero leaves B after 0.4 s, before its mine is armed, and stands on A until that one goes off
// between 0.8 and 1.2 s.
TEST(Mines, ATriggerMineGoesOffUnderfootOnceArmedOrAtTheEventsEnd) {
    TestGame game(ArenaWith(Mines("Templates/Hazards/TriggerMine", "Duration: 4, Points: [A, B, C], MinesCount: 3")));
    SendHeroToArena(game, SpotB);
    AwaitEvent(game);
    game.RunFor(0.4f);
    game.MoveHero(SpotA);
    game.RunFor(0.4f);
    EXPECT_EQ(HeroHp(), 1000);
    game.RunFor(0.4f);
    EXPECT_EQ(HeroHp(), 990);
    EXPECT_THAT(game.All<Mine>(), SizeIs(2)) << "the one that was stepped off in time still lies";

    game.MoveHero(SpotB);
    EXPECT_EQ(HeroHp(), 980);
    // 2.5 m from C is too far to set the mine off but within its blast radius of 3, so the last 10
    // points go when the event ends at 4 s.
    game.MoveHero({10, 0, 32.5f});
    game.RunFor(2);
    EXPECT_EQ(HeroHp(), 980);
    game.RunFor(1);
    EXPECT_EQ(HeroHp(), 970);
}

TEST(Mines, AnUnarmedOneOutlivesItsEventAndTheSceneMayEndDuringItsCountdown) {
    TestGame game(ArenaWith(Mines("Templates/Fuse", "Duration: 0.5, Points: [A]")));
    AwaitEvent(game);
    // The event ends at 0.5 s, yet its mine goes on to start its countdown.
    game.RunFor(1.5f);
    EXPECT_EQ(ActiveEvent(), nullptr);
    EXPECT_TRUE(game.Get<Mine>().IsActivated());
    game.ReloadMap();
    EXPECT_THAT(game.All<Mine>(), IsEmpty());
}

}  // namespace
}  // namespace game
