/*
 * Opens the scoreboard, the potion bar, the settings and the consent window, and checks what they
 * show and what their buttons do. Most windows are reached by starting a game mode or tapping a
 * button by its path, after which texts, coins and buffs are compared. The potion bar tests share
 * a fixture that starts them in the bar with 40 coins facing a price of 50, and their sums build
 * on that. Several checks follow a change without a step in between, so the windows have to react
 * to the change itself and not on a later frame.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/views/GDPRWindowUI.h"
#include "game/ui/windows/BuyPotionItemUI.h"
#include "game/ui/windows/ScoreboardLineUI.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

const std::string Scoreboard = "Game/Windows/Scoreboard";

// Records kills without any unit being hurt. The counters go up before the two notices, so that
// whoever reacts to a notice reads figures that include this kill.
void Kill(CloneSide from, CloneSide to, int count = 1) {
    for (int kill = 0; kill < count; ++kill) {
        DamageManager::UpdateKillsAndDeaths(from, to);
        DamageManager::NotifyOnKill(from, to);
        DamageManager::NotifyOnDie(from, to);
    }
}

/// "rank name kills" for each row, from the top.
std::vector<std::string> Rows(const TestGame& game) {
    std::vector<std::string> rows;
    // Relies on All returning the lines in their order on screen, from top to bottom.
    for (const ScoreboardLineUI* line : game.All<ScoreboardLineUI>()) {
        const auto textOf = [&](const char* child) {
            // Strips the markup as the screen would, so a name survives here only if the line has
            // escaped it.
            return engine::RichText::Plain(line->Owner().FindChild(child)->Find<engine::Text>()->GetText());
        };
        rows.push_back(textOf("Rank") + " " + textOf("Name") + " " + textOf("Kills"));
    }
    return rows;
}

// Asks the match for the name instead of spelling it out, so a row matches whatever the sides are
// called.
std::string Row(int rank, CloneSide side, int kills) {
    return fmt::format("{} {} {}", rank, Facade::MatchInfoController().GetName(side), kills);
}

TEST(Scoreboard, RanksTheSidesByKillsWhileItIsOpenAndShowsNamesLiterally) {
    using enum CloneSide;
    TestGame game;
    // Shown as markup, this name would lose its tags and come out as "Me", and the player's row
    // would no longer match.
    Facade::State().GeneralState.PlayerName = "<#FF0000FF>Me<br>";
    Kill(Player, Enemy3, 3);
    Kill(Enemy1, Enemy3, 5);
    Kill(Enemy2, Enemy3, 5);

    GameModeManager::StartMode(GameMode::Scoreboard);
    // The window does not open at once, so a second is given before the rows are read.
    game.RunFor(1);
    EXPECT_THAT(Rows(game), ElementsAre(Row(1, Enemy1, 5), Row(2, Enemy2, 5), Row(3, Player, 3), Row(4, Enemy3, 0)));

    // The player's 3 + 2 draws level with Enemy1 at 5 yet stays below it, and Enemy2 goes from 5
    // to 6 and takes the lead. Equal counts still get ranks of their own, here 2 and 3.
    Kill(Player, Enemy3, 2);
    Kill(Enemy2, Enemy3);
    EXPECT_THAT(Rows(game), ElementsAre(Row(1, Enemy2, 6), Row(2, Enemy1, 5), Row(3, Player, 5), Row(4, Enemy3, 0)));

    TapAt(game, Scoreboard + "/Panel/Close");
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Play);
    EXPECT_FALSE(IsUp(game, Scoreboard));
}

TEST(Scoreboard, HasOnlyThePlayerAndTheBossInABossQuest) {
    // Leaves a boss quest as the only quest in the list, so the match starts with it.
    TestGame game({.content = {{"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [QuestAssets/Boss1]}"}}});
    GameModeManager::StartMode(GameMode::Scoreboard);
    game.RunFor(1);
    EXPECT_THAT(Rows(game), ElementsAre(Row(1, CloneSide::Player, 0), Row(2, CloneSide::Boss, 0)));
}

TEST(Scoreboard, DoesNotOpenOnceItsModeIsOver) {
    TestGame game;
    GameModeManager::StartMode(GameMode::Scoreboard);
    // The mode is left after a single step, while the window is still waiting to open; the two
    // seconds that follow would be enough for a late opening to show.
    game.Step();
    GameModeManager::StartPlay();
    game.RunFor(2);
    EXPECT_FALSE(IsUp(game, Scoreboard));
}

TEST(Scoreboard, TheBoardInTheWorldFollowsItsSideAndTheMiningQuest) {
    // The quest asks for 100 ore and the test adds 7, so it is still running when the board is
    // read.
    TestGame game({.objects = "[{name: Base, template: Templates/Base/Attractions}]",
                   .content = {{"QuestAssets/Test", R"({kind: MiningQuestAsset, Id: Test, ArenaSceneName: TestArena,
                       ItemAsset: ItemAssets/Ore, MiniQuestDatas: [{TargetCount: 100}]})"}}});
    Kill(CloneSide::Player, CloneSide::Enemy1, 2);
    Kill(CloneSide::Enemy1, CloneSide::Player);
    // A kill between two enemies, which must change neither the 2 kills nor the 1 death on the
    // player's board.
    Kill(CloneSide::Enemy1, CloneSide::Enemy2);
    InventoryManager::AddToItem("Ore", 7);

    const std::string figures = "Test/Base/Scoreboard/Figures/";
    EXPECT_EQ(TextAt(game, figures + "Kills"), "2");
    EXPECT_EQ(TextAt(game, figures + "Deaths"), "1");
    EXPECT_EQ(TextAt(game, figures + "Mined"), "7");
}

class PotionBarTest : public Test {
protected:
    PotionBarTest() {
        // Takes away all but 40 coins, whatever the game starts with, as long as that is no less
        // than 40. `game` is a member and therefore already running when this body is entered.
        InventoryManager::Withdraw("Coin", Coins() - 40);
        GameModeManager::StartMode(GameMode::Bar);
        game.Step();
    }

    // Static because it is called to initialize `game`, before the fixture itself is complete.
    static GameSetup BarSetup() {
        // One buff asset means one row in the bar. The YAML anchor gives Cost and StartCost the
        // same 50 coins, and the potion lasts 5 seconds.
        return WithAds({.overrides = "{Windows/PotionBar/Panel/Rows: {BuyPotionPanel: {_buffAssets: [Tonic]}}}",
                        .content = {{"Tonic", R"({kind: PlayerBuffAsset, Id: Tonic, DisplayName: Tonic, Duration: 5,
                            Cost: &cost {ItemAsset: ItemAssets/Coin, Count: 50}, StartCost: *cost})"}}});
    }

    TestGame game{BarSetup()};
    const std::string row = BarWindow + "/Panel/Rows/PotionRow(Clone)";
};

TEST_F(PotionBarTest, MarksAPriceThatIsTooHighAndOffersAVideo) {
    const auto& price = game.Get<engine::Text>(row + "/Buy/Price");
    EXPECT_EQ(price.GetText(), "50");
    // A default color stands for a price that can be paid; any other marks it as too high.
    EXPECT_NE(price.GetColor(), engine::Color());
    EXPECT_TRUE(IsUp(game, row + "/Buy/Video"));

    // Exactly 50 coins are enough, so the mark and the video sign both go.
    InventoryManager::AddToItem("Coin", 10);
    EXPECT_EQ(price.GetColor(), engine::Color());
    EXPECT_FALSE(IsUp(game, row + "/Buy/Video"));
}

TEST_F(PotionBarTest, SellsOnePotionAndStaysLockedUntilItEnds) {
    InventoryManager::AddToItem("Coin", 70);
    TapAt(game, row + "/Buy");
    // 40 + 70 - 50 = 60, and the purchase also closes the bar.
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(BuffController::Instance().HasPlayerBuff());
    EXPECT_FALSE(IsUp(game, BarWindow));

    GameModeManager::StartMode(GameMode::Bar);
    EXPECT_TRUE(IsUp(game, row + "/Lock"));
    // 60 coins would cover the price, so only the lock keeps this tap from buying.
    TapAt(game, row + "/Buy");
    EXPECT_EQ(Coins(), 60);

    // One second more than the potion lasts.
    game.RunFor(6);
    EXPECT_FALSE(IsUp(game, row + "/Lock"));
}

TEST_F(PotionBarTest, APotionEndedEarlyLocksTheBarOnlyUntilItsTimeIsOver) {
    BuffController& buffs = BuffController::Instance();
    InventoryManager::AddToItem("Coin", 100);
    TapAt(game, row + "/Buy");
    ASSERT_EQ(Coins(), 90);
    const auto record = Facade::State().MatchState.BuffsState.TryGet("Tonic");
    ASSERT_TRUE(record);
    // Copied now, since the suit is about to end the potion and the record may not outlive it.
    const std::int64_t endTime = record->EndTime;

    // The suit ends the potion early, and breaks before the time bought for it is over.
    buffs.AddBuff(*AssetsManager::TryGetBuffAsset("Robot"));
    ASSERT_FALSE(buffs.HasPlayerBuff());
    Health& health = game.Hero().Data()->Health();
    // Damage equal to full health breaks the suit in one blow.
    health.Damage(nullptr, health.MaxHp());
    game.Step();
    ASSERT_FALSE(buffs.HasRobotBuff());

    GameModeManager::StartMode(GameMode::Bar);
    game.Step();
    EXPECT_TRUE(IsUp(game, row + "/Lock")) << "the time it was bought for still runs";
    TapAt(game, row + "/Buy");
    // The 90 coins left from 140 would pay for another potion; the lock alone prevents it.
    EXPECT_EQ(Coins(), 90);

    // No other buff ends, and yet the row opens within a second of the time being over, and sells.
    ASSERT_TRUE(game.RunUntil([&] { return !IsUp(game, row + "/Lock"); }, 6));
    // The first bound shows that the row does not open early. The second allows for a check once a
    // second plus a small margin.
    EXPECT_GE(TimeManager::Timestamp(), endTime);
    EXPECT_LE(engine::WallClock::Now(), endTime + 1.1);
    TapAt(game, row + "/Buy");
    // 90 - 50 = 40, so this potion was paid for and not given.
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(buffs.HasPlayerBuff());
}

TEST_F(PotionBarTest, AVideoThatEndsAfterItsSceneSellsNothing) {
    // The map is loaded anew at the end of the frame of the tap, before the video ends.
    MapSwitchManager::StartLoadScene(MapSwitchManager::MapSwitchName(), /*isUseFade=*/false);
    // 40 coins do not cover the price, so this click asks for a video.
    game.Get<engine::Button>(row + "/Buy").Click();
    game.WatchAd();
    game.RunFor(1);
    // The reward arrives when the row that asked for it is gone with its scene, and it must then
    // have no effect.
    EXPECT_FALSE(BuffController::Instance().HasPlayerBuff());
    EXPECT_EQ(Coins(), 40);
}

TEST_F(PotionBarTest, SellsNothingInTheRobotSuitNeitherForCoinsNorForAVideo) {
    BuffController& buffs = BuffController::Instance();
    ASSERT_FALSE(IsUp(game, row + "/Lock"));
    buffs.AddBuff(*AssetsManager::TryGetBuffAsset("Robot"));
    EXPECT_TRUE(IsUp(game, row + "/Lock")) << "the row shows that a tap does nothing";
    const PlayerBuffAsset& tonic = *game.Get<BuyPotionItemUI>(row).BuffAsset();
    InventoryManager::AddToItem("Coin", 100);
    TapAt(game, row + "/Buy");
    // Goes around the button, so the refusal has to come from the purchase itself and not only
    // from the locked row.
    BuyManager::ForceBuy(tonic);
    // 40 + 100, with nothing taken by either attempt.
    EXPECT_EQ(Coins(), 140);
    EXPECT_FALSE(buffs.HasPlayerBuff());
    EXPECT_TRUE(buffs.HasRobotBuff());

    // Broken, the suit gives the hero back, and the bar sells again.
    Health& health = game.Hero().Data()->Health();
    health.Damage(nullptr, health.MaxHp());
    game.Step();
    ASSERT_FALSE(buffs.HasRobotBuff());
    EXPECT_FALSE(IsUp(game, row + "/Lock"));
    TapAt(game, row + "/Buy");
    // The same tap that did nothing in the suit now costs 50 of the 140 coins.
    EXPECT_EQ(Coins(), 90);
    EXPECT_TRUE(buffs.HasPlayerBuff());
}

TEST(PotionBar, ShowsAPotionWhosePriceNamesNoItemWithoutAnIcon) {
    // Buff assets may leave their price out; a potion without one is still listed.
    TestGame game(
        WithAds({.overrides = "{Windows/PotionBar/Panel/Rows: {BuyPotionPanel: {_buffAssets: [Tonic]}}}",
                 .content = {{"Tonic", "{kind: PlayerBuffAsset, Id: Tonic, DisplayName: Tonic, Duration: 5}"}}}));
    GameModeManager::StartMode(GameMode::Bar);
    game.Step();
    const std::string price = BarWindow + "/Panel/Rows/PotionRow(Clone)/Buy/Price";
    // A missing price reads as "0", though the potion is not free: the color and the video sign
    // below still mark it as one that coins cannot buy.
    EXPECT_EQ(game.Get<engine::Text>(price).GetText(), "0");
    EXPECT_EQ(game.Get<engine::Image>(price + "/Item").GetSprite(), nullptr);

    // No inventory holds an item of no kind, so it cannot be paid for, and only a video sells it.
    EXPECT_NE(game.Get<engine::Text>(price).GetColor(), engine::Color());
    const std::string row = BarWindow + "/Panel/Rows/PotionRow(Clone)";
    EXPECT_TRUE(IsUp(game, row + "/Buy/Video"));
    TapAt(game, row + "/Buy");
    // The tap alone gives nothing; the potion comes only once the video has been watched.
    EXPECT_FALSE(BuffController::Instance().HasPlayerBuff());
    game.WatchAd();
    EXPECT_TRUE(BuffController::Instance().HasPlayerBuff());
}

TEST(Settings, StoreTheNameAsTypedAndOpenThePrivacyPolicy) {
    TestGame game({.patches = {{"GeneralSettings", "DefaultPlayerName: A\nPrivacyPolicyUrl: https://example.org/p"}}});
    TapAt(game, "Game/Hud/Settings");
    EXPECT_TRUE(UIFactory::Instance().IsWindowShown());

    auto& field = game.Get<engine::TextField>(SettingsWindow);
    field.Type(" <b> ");
    // The field starts with the default name "A" and typing adds to it. Spaces and tags are kept
    // as they are, and the name is stored without any confirmation.
    EXPECT_EQ(Facade::State().GeneralState.PlayerName, "A <b> ");
    while (!field.GetText().empty()) field.EraseLast();
    // An emptied field stores an empty name and does not fall back to the default.
    EXPECT_EQ(Facade::State().GeneralState.PlayerName, "");

    TapAt(game, SettingsWindow + "/Panel/Privacy");
    EXPECT_EQ(game.log.Count("Opening link: https://example.org/p"), 1);

    TapAt(game, SettingsWindow + "/Panel/Close");
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Play);
    // Closing has to do both: return to the play mode and leave the factory with no window shown.
    EXPECT_FALSE(UIFactory::Instance().IsWindowShown());
}

TEST(ConsentWindow, StaysOpenForTheLinksAndAcceptsOnce) {
    TestGame game({.objects = "[{name: Screen, template: Ui/LoadingScreen}]"});
    const std::string window = "Test/Screen/Consent";
    int acceptances = 0;
    // The callback counts by reference, so `acceptances` has to outlive the clicks below.
    game.Get<GDPRWindowUI>(window).Init([&] { ++acceptances; });

    game.Get<engine::Button>(window + "/Privacy").Click();
    game.Get<engine::Button>(window + "/Terms").Click();
    // Lists the links in the order of the clicks, privacy before terms, with nothing else opened
    // in between.
    EXPECT_THAT(game.log.Lines("Opening link"), ElementsAre(EndsWith(Facade::Settings().PrivacyPolicyUrl),
                                                            EndsWith(Facade::Settings().TermsOfServiceUrl)));
    EXPECT_TRUE(IsUp(game, window));

    game.Get<engine::Button>(window + "/Accept").Click();
    // Clicks the button component itself, so the second click arrives even though the first has
    // closed the window; the callback must still run only once.
    game.Get<engine::Button>(window + "/Accept").Click();
    EXPECT_EQ(acceptances, 1);
    EXPECT_FALSE(IsUp(game, window));
}

}  // namespace
}  // namespace game
