/*
 * Runs matches against computer-led sides and checks how rivals join, what the kill feed says,
 * which waves the sides send and what the director does with leaders, buffs, big clones and the
 * cannon. Setups come from RivalsBed; Waves, Wave and Directed write the spawner and director data
 * into it as text. Most wave tests give each wave its own hit points, so MaxHps shows which wave a
 * fighter came from. Many checks rest on timing: the sides join a second apart, so the time run
 * decides which of them have fighters yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/Clone.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/MatchBed.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/enemies/EnemyBrainController.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/roster/EnemyViewsController.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/match/roster/MatchInfoUI.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

using Side = CloneSide;

// The live state of the current match. Tests change it in place and restart to see how a damaged
// or finished match is taken up.
MatchState& Match() {
    return Facade::State().MatchState;
}

/// Who the rivals are: their names and looks.
std::vector<std::string> Roster() {
    // Joins each side's name and look indices into one string, so that two rosters can be compared
    // as a whole and a stray index be found by its digits.
    std::vector<std::string> roster;
    for (const auto& [side, enemy] : Match().EnemyMatchStates) {
        roster.push_back(fmt::format("{} {} {}", enemy.Name.value(), enemy.ArmorIndex, enemy.AvatarIconIndex));
    }
    return roster;
}

// Counts the rivals that have joined, by their visible bases. The Boss side is in the roster too
// but is not counted here.
int ShownBases(const TestGame& game) {
    int count = 0;
    for (const int number : {1, 2, 3}) count += game.At(fmt::format("Test/Enemy{}/Base", number)).IsActive();
    return count;
}

// Hit points serve as the mark of a wave or a buff, listed in the order in which UnitsOf gives the
// units.
std::vector<float> MaxHps(Side side) {
    std::vector<float> hps;
    for (const auto& unit : UnitsOf(side)) hps.push_back(unit->Health().MaxHp());
    return hps;
}

/// One slot of fighters, at most two alive and one a second, and what else the slots' list is to hold.
std::string Waves(const std::string& ladder, const std::string& moreSlots = "") {
    // The ladder is a comma-separated list of Wave texts. Text for moreSlots must begin with a
    // comma, because it is put right behind the first slot.
    return "EnemySpawnerData: {SpawnHolderDatas: [{Prefab: Templates/Units/Soldier, CloneTargetType: Clone, "
           "MaxCloneCount: 2, SpawnDatas: [" +
           ladder + "]}" + moreSlots + "]}";
}

// Doubled braces are how fmt writes a single one. With the condition left at null the wave is open
// from the start.
std::string Wave(int hp, const std::string& condition = "null") {
    return fmt::format("{{Weapon: Weapons/RivalClub1, SpawnTime: 1, NewHp: {}, UnlockConditionData: {}}}", hp,
                       condition);
}

// The director goes in as one more scene object, hence the leading comma. The buff Twice adds 100
// percent of the maximum, so a fighter of 10 hit points comes with 20.
GameSetup Directed(const std::string& director, const std::string& waves = Waves(Wave(10))) {
    GameSetup setup = RivalsBed(waves, ", {name: Director, EnemyBrainController: {" + director + "}}");
    setup.content["BuffAssets/Twice"] = "{kind: CloneBuffAsset, Id: Twice, Duration: 5, AddMaxHpPercent: 1}";
    return setup;
}

TEST(MatchStart, NewRivalsJoinOneASecondAndAResumedMatchHasTheSameOnesAtOnce) {
    TestGame game(RivalsBed());
    // Half a second of offset puts each check midway between two arrivals: none at 0.5, one at
    // 1.5, two at 2.5 and three at 3.5.
    game.RunFor(0.5f);
    for (const int joined : {0, 1, 2, 3}) {
        EXPECT_EQ(ShownBases(game), joined);
        if (joined < 3) game.RunFor(1);
    }
    const std::string name = MatchInfoController::Instance().GetName(Side::Enemy3);
    EXPECT_EQ(game.Get<engine::Text>("Test/Enemy3").GetText(), name);
    EXPECT_THAT(Feed(game), Contains(name + " " + Facade::Settings().JoinEnemyPostfix));

    // A name full of markup shows that names are escaped for display while the saved one stays as
    // it is.
    Match().EnemyMatchStates[Side::Enemy3].Name = "<#FF0000FF>Sly<br>";
    const auto roster = Roster();
    // After this absence the match is resumed, so the rivals stand there at once and the feed does
    // not announce them again. The longer absence further down starts a new match with other
    // rivals.
    game.Restart(200);
    EXPECT_EQ(ShownBases(game), 3);
    EXPECT_EQ(Roster(), roster);
    EXPECT_EQ(engine::RichText::Plain(game.Get<engine::Text>("Test/Enemy3").GetText()), "<#FF0000FF>Sly<br>")
        << "shown literally";
    EXPECT_THAT(Feed(game), ElementsAre(Facade::Settings().JoinPlayerText));

    game.Restart(400);
    EXPECT_EQ(ShownBases(game), 0);
    EXPECT_NE(Roster(), roster);

    // A finished match is not resumed even without any absence, so no base is shown yet.
    Match().IsFinished = true;
    game.Restart();
    EXPECT_EQ(ShownBases(game), 0);
}

TEST(MatchStart, ADamagedRosterIsDrawnAnewWithNoTwoSidesAlike) {
    TestGame game(RivalsBed());
    // One case each for a missing side, an armor index out of range and an avatar index out of
    // range. The last one uses the Boss side, which has a look but no base.
    const std::function<void()> damages[] = {[] { Match().EnemyMatchStates.Remove(Side::Enemy2); },
                                             [] { Match().EnemyMatchStates[Side::Enemy1].ArmorIndex = 99; },
                                             [] { Match().EnemyMatchStates[Side::Boss].AvatarIconIndex = 99; }};
    for (const auto& damage : damages) {
        damage();
        // The match itself is still resumed, as the three bases at once show; only the roster is
        // made good.
        game.Restart();
        EXPECT_EQ(ShownBases(game), 3);
        // Addresses stand for looks: four sides with an armor and an icon each give eight
        // different ones if no two sides share any.
        std::set<const void*> looks;
        for (const Side side : {Side::Enemy1, Side::Enemy2, Side::Enemy3, Side::Boss}) {
            looks.insert(EnemyViewsController::Instance().GetDefaultArmor(side).Slot());
            looks.insert(EnemyViewsController::Instance().GetDefaultAvatarIcon(side));
        }
        EXPECT_THAT(looks, SizeIs(8));
        EXPECT_THAT(Roster(), Each(Not(HasSubstr("99")))) << "an index outside the lists is drawn anew";
    }
    // The player's side has no rival look, and asking for one throws instead of returning some
    // default.
    EXPECT_THROW(EnemyViewsController::Instance().GetBigArmor(Side::Player), std::out_of_range);
}

TEST(MatchStart, TooFewLooksAreDealtOutAgainRatherThanLeavingASideWithout) {
    GameSetup setup = RivalsBed();
    setup.patches["EnemyViews"] =
        "Views: [{DefaultView: Armors/RivalRed, BigView: Armors/RivalRedBig}, "
        "{DefaultView: Armors/RivalGreen, BigView: Armors/RivalGreenBig}]\nAvatarIcons: [Icons/Avatar1, Icons/Avatar2]";
    TestGame game(setup);
    std::vector<int> armors;
    for (const auto& [side, enemy] : Match().EnemyMatchStates) armors.push_back(enemy.ArmorIndex);
    ASSERT_THAT(armors, SizeIs(4));
    // With two looks for four sides the first two sides use up both, in either order, and the next
    // two get the same pair again. No look comes a third time.
    EXPECT_THAT(std::vector(armors.begin(), armors.begin() + 2), UnorderedElementsAre(0, 1));
    EXPECT_THAT(std::vector(armors.begin() + 2, armors.end()), UnorderedElementsAre(0, 1));
}

TEST(MatchStart, RivalsAndTheirDirectorSitOutABossQuest) {
    GameSetup setup = Directed("_cooldawnUseAbility: 1, _abilityDatas: [{kind: EmptyEnemyAbilityData, Weight: 1}]");
    // Turns the kill quest into a boss quest by changing the start of its kind, which works only
    // while the text begins with exactly that. The boss data it then needs is added at the end.
    setup.content["QuestAssets/Test"].replace(0, std::string("kind: Kill").size(), "kind: Boss");
    setup.content["QuestAssets/Test"] +=
        "\nBossQuestDatas: [{Name: Idol, MaxHp: 1, Prefab: Templates/Units/BossGolem, "
        "Armor: Armors/BossGolem, Weapons: [Weapons/BossGolem]}]";
    // Keeps the boss itself out of the 5 seconds played, in which the director, with a cooldown of
    // 1, would have had several turns.
    setup.patches["GeneralSettings"] = "FirstBossSpawnDelay: 100";
    TestGame game(setup);
    game.RunFor(5);
    EXPECT_EQ(ShownBases(game), 0);
    EXPECT_THAT(game.All<Clone>(), IsEmpty());
    EXPECT_EQ(EnemyBrainController::Instance().LastAbility(), nullptr);
}

TEST(MatchFeed, WordsItsMessagesAndShowsThePlayersNameLiterally) {
    GameSetup setup = RivalsBed();
    setup.patches["GeneralSettings"] = R"(PlayerKillPrefix: I
CloneKillPrefix: Mine
BetweenNamesKillText: beat
BetweenNamesMinerKillText: robbed
GunBuildingKillText: boom
NameColorDatas: [{Side: Player, Color: "#0000FF"}, {Side: Enemy1, Color: "#FF0000"}, {Side: Boss, Color: "#00FF00"}])";
    TestGame game(setup);
    Match().EnemyMatchStates[Side::Enemy1].Name = "Rex";
    Facade::State().GeneralState.PlayerName = "<br>Me";
    const ItemAsset* coin = Facade::Settings().CoinAsset;
    const ItemAsset* gem = Facade::Settings().GemAsset;

    const MatchInfoController& info = MatchInfoController::Instance();
    // The last argument chooses between the player's prefix and the clone's, here "I" and then
    // "Mine". A kill without loot still reads "+0" with the coin icon.
    info.ShowKillInfo(Side::Player, Side::Enemy1, CloneTargetType::Clone, {{gem, 7}}, true);
    info.ShowKillInfo(Side::Player, Side::Enemy1, CloneTargetType::MiningObject, {}, false);
    // The amounts are added up, 5 + 2 = 7, and shown under the coin icon. The rival's gun kill
    // below has no loot and gets no number at all.
    info.ShowGunKillInfo(Side::Player, {{coin, 5}, {gem, 2}});
    info.ShowGunKillInfo(Side::Enemy1, {});
    info.ShowAoeBossKillInfo(false, 0);
    info.ShowAoeBossKillInfo(true, 3);

    // Colours are written with the alpha that the settings leave out, so #0000FF becomes
    // #0000FFFF. The player's name is compared as plain text, which leaves open how its tag is
    // escaped.
    EXPECT_THAT(Feed(game),
                ElementsAre(Facade::Settings().JoinPlayerText,
                            "+7" + gem->GetIconString() + " \n <#0000FFFF>I</color> beat <#FF0000FF>Rex</color>",
                            "+0" + coin->GetIconString() + " \n <#0000FFFF>Mine</color> robbed <#FF0000FF>Rex</color>",
                            "+7" + coin->GetIconString() + " \n <#0000FFFF>You </color>boom</color>",
                            " <#FF0000FF>Rex </color>boom</color>", ResultOf(engine::RichText::Plain, " 击杀 <br>Me"),
                            "<#00FF00FF></color> 击杀 3 克隆"));
}

TEST(MatchFeed, MessagesRiseADelayApartAndWaitForAFreePanel) {
    TestGame game({.content = {{"Ui/FeedPanel", "{Text: {}, MatchInfoPanel: {_text: ., _hideTime: 4.5}}"}}});
    // One message is there already, so these make five: three take the panels while d and e wait.
    for (const char* text : {"b", "c", "d", "e"}) MatchInfoUI::Instance().AddData({.Text = text});
    const MatchInfoPanel& first = *game.All<MatchInfoPanel>().at(0);
    const auto shown = [&] { return game.All<MatchInfoPanel>().size(); };
    const auto waiting = [] { return MatchInfoUI::Instance().DataQueue().size(); };

    game.RunFor(1.5f);
    EXPECT_EQ(shown(), 2);
    // The first panel has moved up to make room for the second message.
    EXPECT_NEAR(first.GetTransform().Position().y - first.Data().StartPosition.y, 220, 0.01);
    game.RunFor(2.9f);
    EXPECT_EQ(waiting(), 2) << "all three panels are busy";
    // The first panel is free again after its 4.5 seconds and takes d, the oldest in the queue, so
    // e alone is left.
    game.RunFor(1);
    EXPECT_EQ(waiting(), 1);
    EXPECT_EQ(first.Data().Text, "d");
}

TEST(EnemyWaves, BeginWhenTheSideJoinsKeepTheLimitAndClimbTheLadderInOrder) {
    // The first two waves are open from the start, and the higher one wins: fighters come with 10
    // hit points, not 5.
    TestGame game(
        RivalsBed(Waves(Wave(5) + ", " + Wave(10) + ", " + Wave(20, Gate("A")) + ", " + Wave(30, Gate("B")))));
    game.RunFor(1.4f);
    EXPECT_THAT(game.All<Clone>(), IsEmpty());
    game.RunFor(0.3f);
    EXPECT_THAT(MaxHps(Side::Enemy1), ElementsAre(10));
    // The second side joins a second later and so has no fighter yet.
    EXPECT_THAT(MaxHps(Side::Enemy2), IsEmpty());

    // The wave of 30 is open now, but the closed one before it bars the way. Four seconds at one a
    // second would also bring more than two fighters if the limit did not hold.
    Open("B");
    game.RunFor(4);
    EXPECT_THAT(MaxHps(Side::Enemy1), ElementsAre(10, 10));

    // With A open both steps are free and the next fighter comes with 30, skipping 20. It needs
    // the kill to have a place, and the survivor keeps its 10.
    Open("A");
    Kill(*UnitsOf(Side::Enemy1).front());
    game.RunFor(4);
    EXPECT_THAT(MaxHps(Side::Enemy1), ElementsAre(10, 30));
}

TEST(EnemyDirector, ALeaderNeedsAWaveAndWaitsUntilNoOtherLives) {
    // The director's own condition is never met, yet leaders appear, so they do not depend on it.
    // What holds them back at first is the closed wave.
    TestGame game(Directed("_activateConditions: [" + Gate("Never") +
                               "], _spawnCloneLeadersData: {Prefab: Templates/Units/Leader, CooldawnTrySpawn: 1, "
                               "_probabilities: [{CloneSide: Enemy1, Probability: 100}, {CloneSide: Enemy3, "
                               "Probability: 100}]}",
                           Waves(Wave(10, Gate("Wave")))));
    const auto& brains = EnemyBrainController::Instance().Brains();
    game.RunFor(1.5f);
    EXPECT_THAT(game.All<Clone>(), IsEmpty());

    Open("Wave");
    game.RunFor(1);
    ASSERT_TRUE(brains[0].Leader && brains[2].Leader);
    // The second side has no entry among the probabilities and gets no leader.
    EXPECT_FALSE(brains[1].Leader);

    Kill(*brains[0].Leader->Data());
    // Runs well past the spawn cooldown of 1, so the first side stays without a leader only
    // because the third side's is alive. Once that one is dead too, the first side gets its next.
    game.RunFor(Facade::Settings().DieTime + 2);
    EXPECT_FALSE(brains[0].Leader);
    Kill(*brains[2].Leader->Data());
    game.RunFor(Facade::Settings().DieTime + 2);
    EXPECT_TRUE(brains[0].Leader);
}

TEST(EnemyDirector, BuffsEachSideOnceUntilItsTimeIsUp) {
    // The cannon weighs a thousand times more but its condition is never met, so it must be left
    // out of the draw, not merely be unlikely.
    TestGame game(Directed("_cooldawnUseAbility: 0.1, _activateConditions: [" + Gate("Go") +
                           "], _abilityDatas: [{kind: BuffEnemyAbilityData, Weight: 1, BuffAsset: BuffAssets/Twice}, "
                           "{kind: CannonEnemyAbilityData, Weight: 1000, ActiveConditions: [" +
                           Gate("Never") + "]}]"));
    const EnemyBrainState& saved = Match().EnemyMatchStates.At(Side::Enemy1).BrainState;
    game.RunFor(1.7f);
    Open("Go");
    game.RunFor(1.2f);
    // The first fighter was there before the buff and keeps 10; the second came under it and has
    // 10 + 10 = 20.
    EXPECT_THAT(MaxHps(Side::Enemy1), ElementsAre(10, 20));
    EXPECT_EQ(saved.BuffAssetId, "Twice");
    const std::int64_t endTime = saved.BuffState->EndTime;

    // The director gets a turn every 0.1, so a buff renewed too early would change the end time
    // before it is reached. The first change has to fall exactly on the old end time, whether the
    // buff is gone or a new one has taken its place.
    ASSERT_TRUE(game.RunUntil([&] { return !saved.BuffState || saved.BuffState->EndTime != endTime; }, 6));
    EXPECT_EQ(TimeManager::Timestamp(), endTime);
}

TEST(EnemyDirector, MinersGetNoBuff) {
    TestGame game(Directed("", Waves(Wave(10),
                                     ", {Prefab: Templates/Units/Soldier, CloneTargetType: MiningObject, "
                                     "SpawnDatas: [{Weapon: Weapons/RivalPick, NewHp: 7}]}")));
    const auto* buff = dynamic_cast<const CloneBuffAsset*>(AssetsManager::TryGetBuffAsset("Twice"));
    // The buff is given to the spawner directly, without a director ability. The fighter's 10 is
    // doubled while the miner's 7 stays.
    game.Get<EnemySpawner>("Test/Enemy1").SetCloneBuffAsset(buff);
    game.RunFor(1.7f);
    EXPECT_THAT(MaxHps(Side::Enemy1), ElementsAre(20, 7));
}

TEST(EnemyDirector, ABigCloneComesInItsSidesBigArmour) {
    // The waves are left empty, so the one clone found must be the big one.
    TestGame game(
        Directed("_cooldawnUseAbility: 1, _abilityDatas: [{kind: BigCloneEnemyAbilityData, Weight: 1, "
                 "Prefab: Templates/Units/Giant, Weapons: [Weapons/RivalBigAxe]}]",
                 ""));
    game.RunFor(1.5f);
    ASSERT_THAT(game.All<Clone>(), SizeIs(1));
    const UnitData& big = *game.Get<Clone>().Data();
    // Any side may have been chosen, so the expected hit points are looked up through the clone's
    // own side.
    EXPECT_EQ(big.Health().CurrentHp(), EnemyViewsController::Instance().GetBigArmor(big.CloneSide)->Hp());
}

TEST(EnemyDirector, TheLastOfTheWeakestSidesFiresTheCannon) {
    TestGame game(Directed("_cooldawnUseAbility: 1.8, _abilityDatas: [{kind: CannonEnemyAbilityData, Weight: 1}]"));
    const CannonShotController& cannon = CannonShotController::Instance();
    // The shot begins when only the first side has a clone, which makes that clone the sole target
    // among the rivals.
    ASSERT_TRUE(game.RunUntil([&] { return cannon.IsDuringShot(); }, 2));
    ASSERT_THAT(game.All<Clone>(), SizeIs(1)) << "only the first side has a clone by now";

    const auto& scores = Match().SideStatisticMatchStates;
    ASSERT_TRUE(game.RunUntil([&] { return scores.At(Side::Enemy1).Deaths > 0; }, 10));
    // The second and third sides are level, both without a clone, and the kill goes to the later
    // of the two.
    EXPECT_GT(scores.At(Side::Enemy3).Kills, 0);
    EXPECT_EQ(scores.At(Side::Enemy2).Kills, 0);
}

TEST(EnemyDirector, HasNothingToDoWithoutRivals) {
    TestGame game({.objects = "[{name: Director, EnemyBrainController: {_cooldawnUseAbility: 0.1, _abilityDatas: "
                              "[{kind: CannonEnemyAbilityData, Weight: 1}]}}]"});
    game.RunFor(0.5f);
    EXPECT_FALSE(CannonShotController::Instance().IsDuringShot());
}

}  // namespace
}  // namespace game
