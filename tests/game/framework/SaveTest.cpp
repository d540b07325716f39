/*
 * Pins the saved text character by character, and the rules for when and how it is stored.
 * FullState and FullText are two forms of one state; the text tests convert between state and text
 * and feed the reader partial, damaged or oddly written input. The store and autosave tests start
 * a game, let its clock run, send it pause, focus and quit events, and judge it by the stored
 * text, the preferences and the number of save lines in the log. They reach the live state through
 * Facade::State(), which needs a running game.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/save/GameStateManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveText.h"
#include "game/framework/save/SaveUpdater.h"
#include "game/match/quests/QuestsController.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using support::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

// The line logged by a save that worked; the tests count saves by it.
constexpr const char* SaveLine = "Save game::GameState by path = game_state_save";

// The text of a state before any play. The order of members, the nulls and the .0 on floating
// numbers are part of the comparison, so a member added to the state changes this text.
// GetTotalAdsRevenue is derived, yet written.
const std::string NewText =
    R"({"GeneralState":{"CurrentSaveVersion":3,"IsGDPRAccepted":false,"IsAdsDisabled":false,)"
    R"("IsInterstitialAdsDisabled":false,"IsBannerAdsDisabled":false,"PlayerName":"Player","IsWasRateUs":false},)"
    R"("MapSwitchState":{"CurrentScene":null},"TutorialState":{"CompletedTutorialSequenceNames":[]},)"
    R"("InventoryState":{"inventoryItemDatas":{},"WasGiveStartItems":false},)"
    R"("SettingsState":{"IsMusicActive":true,"IsSoundActive":true},)"
    R"("StatisticState":{"TotalTimeInGameInSeconds":0.0,"InterstitialAdsCounter":0,"RewardedAdsCounter":0,)"
    R"("LastInterstitialShowTime":0,"LastRewardedShowTime":0,"AdsRewardedRevenue":0.0,"AdsInterstitialRevenue":0.0,)"
    R"("AdsBannerRevenue":0.0,"CoinsCount":0.0,"GemsCount":0.0,"GunShootCount":0.0,"SpawnCloneByTriggerCount":0.0,)"
    R"("BuffCounts":{},"InstallDate":0,"LaunchCount":0,"IsSendRet1":false,"GetTotalAdsRevenue":0.0},)"
    R"("BuildingsState":{"BuildingPlaceStates":{}},"PickUpItemsState":{"PickUpItemStates":{}},)"
    R"("PassiveIncomeState":{"PassiveIncomeStates":{}},)"
    R"("MatchState":{"LastTime":0,"IsFinished":false,"EnemyMatchStates":{},"SideStatisticMatchStates":{},)"
    R"("TimedBuildingsState":{"BuildingPlaceStates":{}},"BuffsState":{"BuffStates":{}}},)"
    R"("QuestsState":{"CompletedQuests":[],"CurrentQuest":null,"MiniQuestIndex":0},)"
    R"("MiningObjectsState":{"CompletedMiningObjects":[]},)"
    R"("ShopState":{"ShopChestState":{"LastOpenTime":0,"CanOpenForAds":true}},)"
    R"("GeneralBuffsState":{"BuffStates":{}},"ABState":{"KeywordABGroup":null,"KeywordADGroup":null}})";

// Must be changed together with FullState. The numbers mostly differ from one another, so that two
// members swapped in reading or writing show up. GetTotalAdsRevenue is the sum 0.5 + 0.25 + 2.0 =
// 2.75. In the buildings $type stands first, which reading relies on.
const std::string FullText =
    R"({"GeneralState":{"CurrentSaveVersion":4,"IsGDPRAccepted":true,"IsAdsDisabled":true,)"
    R"("IsInterstitialAdsDisabled":true,"IsBannerAdsDisabled":true,"PlayerName":"玩家 \"A\"\n","IsWasRateUs":true},)"
    R"("MapSwitchState":{"CurrentScene":"Base"},"TutorialState":{"CompletedTutorialSequenceNames":["B","A"]},)"
    R"("InventoryState":{"inventoryItemDatas":{"Gem":5.0,"Coin":1e+21},"WasGiveStartItems":true},)"
    R"("SettingsState":{"IsMusicActive":false,"IsSoundActive":false},)"
    R"("StatisticState":{"TotalTimeInGameInSeconds":0.1,"InterstitialAdsCounter":1,"RewardedAdsCounter":2,)"
    R"("LastInterstitialShowTime":3,"LastRewardedShowTime":4,"AdsRewardedRevenue":0.5,"AdsInterstitialRevenue":0.25,)"
    R"("AdsBannerRevenue":2.0,"CoinsCount":6.0,"GemsCount":7.0,"GunShootCount":8.0,"SpawnCloneByTriggerCount":9.0,)"
    R"("BuffCounts":{"Rage":10.0},"InstallDate":5000000000,"LaunchCount":11,"IsSendRet1":true,)"
    R"("GetTotalAdsRevenue":2.75},)"
    R"("BuildingsState":{"BuildingPlaceStates":{)"
    R"("Gun":{"$type":"game::GunBuildingState, Copyhold","ReloadTime":12,"Id":"Gun",)"
    R"("BuildingPlaceState":{"IsPreBuilt":true,"IsBuilt":true,"LeftBuildCount":13.5}},)"
    R"("Capsule":{"$type":"game::CapsuleBuildingState, Copyhold","IsUnlocked":true,"Id":"Capsule",)"
    R"("BuildingPlaceState":{"IsPreBuilt":false,"IsBuilt":false,"LeftBuildCount":0.0},"GetIsUnlocked":true},)"
    R"("Lab":{"$type":"game::CloneBuffBuildingState, Copyhold","Locked":true,"Id":"Lab",)"
    R"("BuildingPlaceState":{"IsPreBuilt":false,"IsBuilt":false,"LeftBuildCount":0.0}}}},)"
    R"("PickUpItemsState":{"PickUpItemStates":{"Bonus":{"Id":"Bonus","IsCollected":true}}},)"
    R"("PassiveIncomeState":{"PassiveIncomeStates":{"Coin":{"CurrentIncome":14.0}}},)"
    R"("MatchState":{"LastTime":15,"IsFinished":true,"EnemyMatchStates":{"Enemy2":{"Name":"Bo","ArmorIndex":0,)"
    R"("AvatarIconIndex":16,"BrainState":{"BuffAssetId":"Rage","BuffState":{"EndTime":17,"Value":0.3}}},)"
    R"("Boss":{"Name":null,"ArmorIndex":-1,"AvatarIconIndex":-1,"BrainState":{"BuffAssetId":null,"BuffState":null}}},)"
    R"("SideStatisticMatchStates":{"Player":{"Kills":18,"Deaths":19}},)"
    R"("TimedBuildingsState":{"BuildingPlaceStates":{"Quarry":{"$type":"game::MiningObjectBuildingState, Copyhold",)"
    R"("ReloadTime":20,"CurrentMiningObjectHp":21.7,"Id":"Quarry",)"
    R"("BuildingPlaceState":{"IsPreBuilt":false,"IsBuilt":false,"LeftBuildCount":0.0}}}},)"
    R"("BuffsState":{"BuffStates":{"Might":{"EndTime":22,"Value":23.0}}}},)"
    R"("QuestsState":{"CompletedQuests":["Kill1"],"CurrentQuest":{"Id":"Boss1","CompletedMiniQuestCount":24,)"
    R"("CollectRewardMiniQuestCount":25,"MiniQuestProgressCount":26.0,"BossHp":27.0,"BossCount":28,"MiningCount":29,)"
    R"("IsCompleted":true},"MiniQuestIndex":30},)"
    R"("MiningObjectsState":{"CompletedMiningObjects":["rock"]},)"
    R"("ShopState":{"ShopChestState":{"LastOpenTime":31,"CanOpenForAds":false}},)"
    R"("GeneralBuffsState":{"BuffStates":{"Drone":{"EndTime":9223372036854775807,"Value":0.0}}},)"
    R"("ABState":{"KeywordABGroup":"A","KeywordADGroup":"D"}})";

// The empty braces fill the part of the aggregate ahead of EndTime, so that the two values land in
// the right members. Other braced lists here do the same.
std::shared_ptr<BuffState> Buff(std::int64_t endTime, float value) {
    return std::make_shared<BuffState>(BuffState{{}, endTime, value});
}

GameState FullState() {
    GameState state;
    GeneralState& general = state.GeneralState;
    general.CurrentSaveVersion = 4;
    general.IsGDPRAccepted = general.IsAdsDisabled = general.IsWasRateUs = true;
    general.IsInterstitialAdsDisabled = general.IsBannerAdsDisabled = true;
    general.PlayerName = "玩家 \"A\"\n";
    state.MapSwitchState.CurrentScene = "Base";
    state.TutorialState.CompletedTutorialSequenceNames = {"B", "A"};
    // Entries are written in the order they were added, so Gem has to come before Coin to match
    // the text.
    state.InventoryState.inventoryItemDatas["Gem"] = 5;
    state.InventoryState.inventoryItemDatas["Coin"] = 1e21;
    state.InventoryState.WasGiveStartItems = true;
    state.SettingsState = {{}, false, false};
    // The values go in by position, so this line depends on the order of the members. The later
    // empty braces stand for BuffCounts, which the next line fills.
    state.StatisticState = {{}, 0.1f, 1, 2, 3, 4, 0.5, 0.25, 2, 6, 7, 8, 9, {}, 5'000'000'000, 11, true};
    state.StatisticState.BuffCounts["Rage"] = 10;

    // The returned pointer shares the building held by the state, so what is set through it is
    // saved.
    const auto gun = state.BuildingsState.TryGetOrCreateNew<GunBuildingState>("Gun");
    gun->ReloadTime = 12;
    gun->BuildingPlaceState = {{}, true, true, 13.5};
    state.BuildingsState.TryGetOrCreateNew<CapsuleBuildingState>("Capsule")->IsUnlocked = true;
    state.BuildingsState.TryGetOrCreateNew<CloneBuffBuildingState>("Lab")->Locked = true;
    state.PickUpItemsState.PickUpItemStates["Bonus"] = {{}, "Bonus", true};
    state.PassiveIncomeState.PassiveIncomeStates["Coin"].CurrentIncome = 14;

    MatchState& match = state.MatchState;
    match.LastTime = 15;
    match.IsFinished = true;
    match.EnemyMatchStates[CloneSide::Enemy2] = {{}, "Bo", 0, 16, {"Rage", Buff(17, 0.3f)}};
    // A default entry, to show an enemy not yet made: a null name and -1 for both indexes.
    match.EnemyMatchStates[CloneSide::Boss] = {};
    match.SideStatisticMatchStates[CloneSide::Player] = {{}, 18, 19};
    const auto quarry = match.TimedBuildingsState.TryGetOrCreateNew<MiningObjectBuildingState>("Quarry");
    quarry->ReloadTime = 20;
    quarry->CurrentMiningObjectHp = 21.7f;
    match.BuffsState.BuffStates["Might"] = Buff(22, 23);

    const auto quest = std::make_shared<QuestState>("Boss1");
    quest->CompletedMiniQuestCount = 24;
    quest->CollectRewardMiniQuestCount = 25;
    quest->MiniQuestProgressCount = 26;
    quest->BossHp = 27;
    quest->BossCount = 28;
    quest->MiningCount = 29;
    quest->IsCompleted = true;
    state.QuestsState = {{}, {"Kill1"}, quest, 30};
    state.MiningObjectsState.Complete("rock");
    state.ShopState.ShopChestState = {{}, 31, false};
    // The largest 64-bit time has to survive as a whole number; as a double it would be rounded up
    // by one.
    state.GeneralBuffsState.BuffStates["Drone"] = Buff(std::numeric_limits<std::int64_t>::max(), 0);
    state.ABState = {{}, "A", "D"};
    return state;
}

std::string WithBuilding(const std::string& members) {
    return R"({"BuildingsState":{"BuildingPlaceStates":{"B":{)" + members + "}}}}";
}

// Reading fills in defaults and writing puts members in a fixed order, so different inputs can be
// compared as text.
std::string Rewritten(const std::string& text) {
    return WriteSaveText(ReadSaveText(text));
}

/// A new state needs the settings, and so a game.
class SavedText : public testing::Test {
protected:
    TestGame game{{.staysInLoading = true}};
};

TEST_F(SavedText, IsExactForANewAndAFullStateAndReadsBackEqual) {
    EXPECT_EQ(WriteSaveText(GameState()), NewText);
    EXPECT_EQ(WriteSaveText(FullState()), FullText);
    EXPECT_EQ(Rewritten(NewText), NewText);
    EXPECT_EQ(Rewritten(FullText), FullText);
}

TEST_F(SavedText, KeepsTheKindOfEveryBuilding) {
    for (const char* kind : {"Buff", "Capsule", "CloneBuff", "Drone", "Empty", "Gun", "HealthRegen", "HealZone",
                             "MiningObject", "MoveDoors", "Robot", "SpawnClone", "SpawnCloneByTrigger"}) {
        // A building's class is known only from $type, so a kind missing from the reader or the
        // writer would fail here.
        const std::string type = fmt::format(R"("$type":"game::{}BuildingState, Copyhold")", kind);
        EXPECT_THAT(Rewritten(WithBuilding(type)), HasSubstr(R"("B":{)" + type));
    }
}

TEST_F(SavedText, WhatIsMissingNullUnknownOrDerivedLeavesTheDefaults) {
    // These inputs have to end as a new state. Unknown members are skipped with their contents,
    // null stands for an absent object, list or map, and a null entry in a map is dropped. $type
    // counts only as the first member, and a stored total is ignored because it is computed from
    // the three revenues.
    for (const char* text : {
             "{}",
             R"({"Later":[1,{"a":2}],"ShopState":{"ShopChestState":null},"SettingsState":null})",
             R"({"InventoryState":{"inventoryItemDatas":{"Coin":null}},"QuestsState":{"CompletedQuests":null}})",
             R"({"TutorialState":{"CompletedTutorialSequenceNames":null}})",
             R"({"MiningObjectsState":{"CompletedMiningObjects":null}})",
             R"({"MatchState":{"EnemyMatchStates":null,"BuffsState":{"BuffStates":{"Rage":null}}}})",
             R"({"BuildingsState":{"BuildingPlaceStates":{"Gun":null}},"$type":"too late to count"})",
             R"({"StatisticState":{"GetTotalAdsRevenue":99.0}})",
         }) {
        EXPECT_EQ(Rewritten(text), NewText) << text;
    }
    // A name may really be null, so here null replaces the default Player instead of leaving it.
    EXPECT_EQ(ReadSaveText(R"({"GeneralState":{"PlayerName":null}})").GeneralState.PlayerName, std::nullopt);
}

TEST_F(SavedText, ListsKeepTheirNullsAndSetsHoldEachEntryOnce) {
    // CompletedMiningObjects is a set that keeps the order of first appearance: b, null, a, b,
    // null becomes b, null, a. CompletedQuests is a plain list and keeps both nulls.
    EXPECT_THAT(Rewritten(R"({"MiningObjectsState":{"CompletedMiningObjects":["b",null,"a","b",null]}})"),
                HasSubstr(R"(["b",null,"a"])"));
    EXPECT_THAT(Rewritten(R"({"QuestsState":{"CompletedQuests":[null,"Kill1",null]}})"),
                HasSubstr(R"("CompletedQuests":[null,"Kill1",null])"));
    EXPECT_FALSE(ReadSaveText(R"({"QuestsState":{"CompletedQuests":[null]}})").QuestsState.IsCompleted(""));
}

TEST(SavedLists, ANullCompletedQuestIsNoQuestToTheGame) {
    // The save has a null as its last completed quest and a current quest already marked complete.
    // The game has to answer null for the former and go on with a current quest that is still
    // open.
    TestGame game(
        {.save = R"({"QuestsState":{"CompletedQuests":[null],"CurrentQuest":{"Id":"Test","IsCompleted":true}}})"});
    game.RunFor(1);
    EXPECT_EQ(QuestsController::GetLastCompletedQuestAsset(), nullptr);
    ASSERT_NE(Facade::State().QuestsState.CurrentQuest, nullptr);
    EXPECT_FALSE(Facade::State().QuestsState.CurrentQuest->IsCompleted);
}

TEST_F(SavedText, ReadsWholeNumbersWrittenWithAPointAndTypesThatNameTheirOwnClass) {
    // An exponent or a point is fine as long as the value is whole: 1.9e9 is 1900000000 and 1E1 is
    // 10. -9.2233720368547758e18 is exactly the lowest 64-bit value and so still fits. A $type
    // that repeats the member's own class is accepted.
    const GameState read = ReadSaveText(
        R"({"$type":"game::GameState, Copyhold","StatisticState":{"$type":"game::StatisticState, Copyhold",)"
        R"("LaunchCount":2.0,"InstallDate":1.9e9,"RewardedAdsCounter":-0.0},)"
        R"("QuestsState":{"CurrentQuest":{"$type":"game::QuestState, Copyhold","Id":"Kill2","BossCount":3.0},)"
        R"("MiniQuestIndex":1E1},"MatchState":{"LastTime":-9.2233720368547758e18,)"
        R"("EnemyMatchStates":{"Enemy1":{"ArmorIndex":-1.0,"AvatarIconIndex":2.0}}},)"
        R"("BuildingsState":{"BuildingPlaceStates":{"B":{"$type":"game::BuildingState, Copyhold","Id":"B"}}}})");
    EXPECT_EQ(read.StatisticState.LaunchCount, 2);
    EXPECT_EQ(read.StatisticState.InstallDate, 1'900'000'000);
    EXPECT_EQ(read.StatisticState.RewardedAdsCounter, 0);
    ASSERT_NE(read.QuestsState.CurrentQuest, nullptr);
    EXPECT_EQ(read.QuestsState.CurrentQuest->Id, "Kill2");
    EXPECT_EQ(read.QuestsState.CurrentQuest->BossCount, 3);
    EXPECT_EQ(read.QuestsState.MiniQuestIndex, 10);
    EXPECT_EQ(read.MatchState.LastTime, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read.MatchState.EnemyMatchStates.At(CloneSide::Enemy1).ArmorIndex, -1);
    EXPECT_EQ(read.MatchState.EnemyMatchStates.At(CloneSide::Enemy1).AvatarIconIndex, 2);
    // A building of the base class is written without a $type, so Id comes first.
    EXPECT_THAT(WriteSaveText(read), HasSubstr(R"("B":{"Id":"B",)"));
}

TEST_F(SavedText, RefusesWhatIsNoState) {
    // These have to throw rather than lose or bend a value. Among them are half a save, as a write
    // that broke off would leave, and nesting 100,000 deep, which could exhaust the stack of a
    // recursive reader without a depth limit. Numbers fail just past their type: 2147483648 for an
    // int, 9.2233720368547758e18 for 64 bits. Null is refused for a number although it is accepted
    // for an object, and a $type must fit the place where it stands.
    for (const std::string& text : {
             std::string(),
             std::string("null"),
             std::string("[]"),
             std::string("{\"a\":\"\xff\"}"),
             FullText.substr(0, FullText.size() / 2),
             "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
             std::string(R"({"SettingsState":{"IsMusicActive":1}})"),
             std::string(R"({"SettingsState":[]})"),
             std::string(R"({"QuestsState":{"MiniQuestIndex":2147483648}})"),
             std::string(R"({"QuestsState":{"MiniQuestIndex":2147483648.0}})"),
             std::string(R"({"QuestsState":{"MiniQuestIndex":1.5}})"),
             std::string(R"({"MatchState":{"LastTime":9.2233720368547758e18}})"),
             std::string(R"({"GeneralState":{"$type":"game::SettingsState, Copyhold"}})"),
             std::string(R"({"QuestsState":{"MiniQuestIndex":null}})"),
             std::string(R"({"MatchState":{"LastTime":18446744073709551615}})"),
             std::string(R"({"MatchState":{"EnemyMatchStates":{"Enemy9":{}}}})"),
             std::string(R"({"StatisticState":{"TotalTimeInGameInSeconds":1e300}})"),
             std::string(R"({"StatisticState":{"CoinsCount":1e999}})"),
             std::string(R"({"ShopState":{"$type":"game::GunBuildingState, Copyhold"}})"),
             WithBuilding(R"("$type":"game::GameState, Copyhold")"),
             WithBuilding(R"("$type":7)"),
         }) {
        // The message shows only the first 80 characters, since one input is over 200,000 long.
        EXPECT_THROW(ReadSaveText(text), UnreadableSave) << text.substr(0, 80);
    }
}

TEST_F(SavedText, StaysReadableWithBrokenNamesAndNumbers) {
    GameState state;
    // The reader refuses invalid UTF-8 and numbers that are too large, so the writer must not
    // produce them, or one bad value would cost the whole save. The stray byte becomes U+FFFD,
    // infinity the largest double and NaN 0.
    state.GeneralState.PlayerName = "Jo\xff";
    state.StatisticState.CoinsCount = std::numeric_limits<double>::infinity();
    state.StatisticState.GemsCount = std::numeric_limits<double>::quiet_NaN();
    state.StatisticState.TotalTimeInGameInSeconds = std::numeric_limits<float>::infinity();

    const GameState read = ReadSaveText(WriteSaveText(state));
    EXPECT_EQ(read.GeneralState.PlayerName, "Jo\uFFFD");
    EXPECT_EQ(read.StatisticState.CoinsCount, std::numeric_limits<double>::max());
    EXPECT_EQ(read.StatisticState.GemsCount, 0);
}

TEST_F(SavedText, ABuildingOfAnotherKindIsReplacedAndKeepsWhatWasPaid) {
    // A type that does not come first does not count, which leaves a building of no kind.
    GameState state = ReadSaveText(
        WithBuilding(R"("BuildingPlaceState":{"LeftBuildCount":7},"$type":"game::GunBuildingState, Copyhold")"));

    // B exists but is no GunBuildingState, so a new one takes its place, with an error in the log.
    // Its BuildingPlaceState is carried over, which keeps the 7. A second request finds the right
    // kind and returns the same object.
    const auto gun = state.BuildingsState.TryGetOrCreateNew<GunBuildingState>("B");
    EXPECT_EQ(game.log.TakeErrors("is not a GunBuildingState"), 1);
    EXPECT_EQ(gun->BuildingPlaceState.LeftBuildCount, 7);
    EXPECT_EQ(gun->Id, "B");
    EXPECT_EQ(state.BuildingsState.TryGetOrCreateNew<GunBuildingState>("B"), gun);
}

TEST(SavedMatch, RestartGivesEverySideEntriesAndDropsTimedBuildingsOnlyWhenFinished) {
    TestGame game({.staysInLoading = true});
    MatchState& match = Facade::State().MatchState;
    const auto door =
        GameStateManager::TryGetOrCreateNewBuildingState<MoveDoorsBuildingState>("Door", SaveBuildingType::Match);
    // Match and Always are separate stores: a door made for the match is unknown to the other.
    // None names no store and throws.
    EXPECT_EQ(GameStateManager::TryGetBuildingState("Door", SaveBuildingType::Always), nullptr);
    EXPECT_THROW(GameStateManager::TryGetBuildingState("Door", SaveBuildingType::None), std::out_of_range);
    EXPECT_FALSE(match.Validate());

    match.BuffsState.BuffStates["Rage"] = Buff(1, 1);
    // Restart adds the missing sides, which makes Validate pass, and clears the buffs. The match
    // was not finished, so the very same door stays.
    match.Restart();
    EXPECT_TRUE(match.Validate());
    EXPECT_TRUE(match.BuffsState.BuffStates.empty());
    EXPECT_EQ(match.TimedBuildingsState.TryGet("Door"), door);

    for (auto& [side, enemy] : match.EnemyMatchStates) {
        // Runs before each entry is filled, so it shows that a single enemy without a name or look
        // is enough to fail both checks.
        EXPECT_FALSE(match.ValidateForEnemyViews() || match.ValidateForEnemyNames());
        enemy = {{}, "Bo", 0, 0, {}};
    }
    EXPECT_TRUE(match.ValidateForEnemyViews() && match.ValidateForEnemyNames());

    match.IsFinished = true;
    // This time the match is finished, so Restart clears that flag and drops the timed buildings.
    match.Restart();
    EXPECT_FALSE(match.IsFinished);
    EXPECT_EQ(match.TimedBuildingsState.TryGet("Door"), nullptr);
}

TEST(SavedCounters, StopAtTheirLargestValueRatherThanTurnNegative) {
    TestGame game({.staysInLoading = true});
    constexpr int Most = std::numeric_limits<int>::max();
    GameState& state = Facade::State();
    state.MatchState.Restart();
    SideStatisticMatchState& player = state.MatchState.SideStatisticMatchStates[CloneSide::Player];
    // One more would overflow an int, which is undefined and in practice often turns negative.
    player.Kills = player.Deaths = Most;
    state.MatchState.AddKill(CloneSide::Player);
    state.MatchState.AddDeath(CloneSide::Player);
    EXPECT_EQ(player.Kills, Most);
    EXPECT_EQ(player.Deaths, Most);

    state.StatisticState.InterstitialAdsCounter = Most;
    state.StatisticState.RewardedAdsCounter = 1;
    EXPECT_EQ(state.StatisticState.GetTotalAdsCount(), Most);

    state.StatisticState.LaunchCount = Most;
    TimeManager::SetTimeProperties();
    EXPECT_EQ(state.StatisticState.LaunchCount, Most);
}

TEST(SaveStore, AnUnreadableTextIsKeptAsideAndANewGameBegins) {
    // The text breaks off after the colon. The first start reports that; after the restart the old
    // text is found under a second key, while a fresh game is stored under the usual one.
    TestGame game({.save = "{\"GeneralState\":", .staysInLoading = true});
    EXPECT_EQ(game.log.TakeErrors("The saved game cannot be read"), 1);

    game.Restart();
    EXPECT_EQ(platform::Preferences::Current().Get("game_state_save_unreadable"), "{\"GeneralState\":");
    EXPECT_TRUE(ReadSaveText(game.StoredSave()).InventoryState.WasGiveStartItems);
}

TEST(SaveStore, AnOlderVersionIsResetWithAllPreferencesAndANewerOneIsUsed) {
    // FullText has version 4, above the 3 of a new state. It is used as it is, with an error, as
    // the index of 30 shows.
    TestGame game({.save = FullText, .staysInLoading = true});
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Need realize Updater to new version"));
    EXPECT_EQ(Facade::State().QuestsState.MiniQuestIndex, 30);

    platform::Preferences::Current().Set("other", "value");
    // Version 2 is below the current 3, so the next start throws the state away. The unrelated
    // preference shows how far the reset goes: it is removed too.
    Facade::State().GeneralState.CurrentSaveVersion = 2;
    game.Restart();
    EXPECT_EQ(game.StoredSave(), NewText);
    EXPECT_EQ(platform::Preferences::Current().Get("other"), std::nullopt);
    EXPECT_EQ(Facade::State().QuestsState.MiniQuestIndex, 0);
}

TEST(SaveStore, AFailedWriteIsAnErrorAndNoSaveLine) {
    TestGame game({.staysInLoading = true});
    // Puts a directory that is not empty where the preferences file belongs, so that writing the
    // file fails. The save line may appear only after success, since it is what saves are counted
    // by.
    std::filesystem::create_directories(game.PreferencesFile() + "/in the way");
    SaveManager::SaveAll();
    EXPECT_EQ(game.log.TakeErrors("The game could not be saved"), 1);
    EXPECT_EQ(game.log.Count(SaveLine), 0);
}

TEST(AutoSave, LeavingTheGameAndLoadingASceneSaveAtMostEveryTenSeconds) {
    TestGame game;
    const auto saves = [&] { return game.log.Count(SaveLine); };
    // Less than ten seconds have passed since the start, so leaving the game stores nothing.
    game.Session().NotifyPause(true);
    EXPECT_EQ(game.StoredSave(), "");

    game.RunFor(10);
    // Coming back does not save, although the ten seconds are over; leaving does, and stamps
    // LastTime with the present.
    game.Session().NotifyPause(false);
    EXPECT_EQ(saves(), 0);
    game.Session().NotifyFocus(false);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(ReadSaveText(game.StoredSave()).MatchState.LastTime, TimeManager::Timestamp());

    // The game is paused now, and a save by hand does not restart the count.
    game.RunFor(9);
    // Only nine seconds after the last automatic save, so this adds none and the save by hand
    // makes two. After 1.1 s more it is 10.1 s since the automatic save, and leaving saves again,
    // though coming back still does not.
    game.Session().NotifyPause(true);
    SaveManager::SaveAll();
    game.RunFor(1.1f);
    game.Session().NotifyFocus(true);
    EXPECT_EQ(saves(), 2);
    game.Session().NotifyPause(true);
    EXPECT_EQ(saves(), 3);

    game.RunFor(10);
    game.ReloadMap();
    EXPECT_EQ(saves(), 4);
}

TEST(AutoSave, QuittingAlwaysSaves) {
    TestGame game;
    // One second is well inside the ten second limit, which quitting ignores.
    game.RunFor(1);
    const std::int64_t now = TimeManager::Timestamp();
    game.Session().Quit();
    EXPECT_EQ(ReadSaveText(game.StoredSave()).MatchState.LastTime, now);
}

TEST(AutoSave, QuittingBeforeTheFirstGameSceneDoesNotReviveAnExpiredMatch) {
    // The match of second 1000 has long expired. Quitting while still loading saves once but must
    // leave LastTime alone; stamped with the present, it would make the old match look alive at
    // the next start.
    TestGame game({.save = R"({"MatchState":{"LastTime":1000}})", .staysInLoading = true});
    game.RunFor(1);
    game.Restart();
    EXPECT_EQ(game.log.Count(SaveLine), 1);
    EXPECT_EQ(Facade::State().MatchState.LastTime, 1000);
    EXPECT_FALSE(TimeManager::HasMatch());
}

TEST(AutoSave, ALongLookAtTheConsentWindowDoesNotMakeTheFirstMatchAResumedOne) {
    TestGame game({.staysInLoading = true});
    // Eleven seconds are past the limit, so loading the arena saves. That save may not stamp
    // LastTime, or HasMatch would find a match to resume before the first one was played.
    game.RunFor(11);
    game.Tap(game.Get<engine::Button>("Screen/Consent/Accept"));
    game.AwaitMap();
    EXPECT_TRUE(ReadSaveText(game.StoredSave()).GeneralState.IsGDPRAccepted) << "the arena's load has saved";
    EXPECT_FALSE(TimeManager::HasMatch());
}

}  // namespace

}  // namespace game
