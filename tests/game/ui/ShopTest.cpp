/*
 * Drives the shop and its chest through taps, videos, restarts and changed clocks. The chest opens
 * once for free and then for a video, and the time of the last opening decides when the badge
 * returns. That time and the coins are saved state, so several tests restart the game and compare
 * both with what they saw before.
 */
#include <gmock/gmock.h>

#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsRewardedLogic.h"
#include "game/ui/shop/ShopChest.h"
#include "game/ui/shop/ShopChestManager.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

const std::string ShopButton = "Game/Hud/Shop/Button";
const std::string Chest = ShopWindow + "/Panel/View/Chest";

// Without a condition the shop button is there from the start, so the tests can tap it at once.
GameSetup ShopSetup() {
    return WithAds({.patches = {{"GeneralSettings", "ShowShopCondition: null"}}});
}

TEST(Shop, TheChestOpensForFreeThenForAVideoAndThenWaitsTwoHours) {
    TestGame game(ShopSetup());
    const double coins = Coins();
    EXPECT_TRUE(IsUp(game, ShopButton + "/Badge"));
    TapAt(game, ShopButton);
    EXPECT_EQ(TextAt(game, Chest + "/Contents/First"), "70");

    TapAt(game, Chest + "/Open");
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_FALSE(IsUp(game, ShopButton + "/Badge"));
    EXPECT_EQ(TextAt(game, Chest + "/Status/Waiting/Time"), "02:00:00");
    EXPECT_THAT(game.Events("RV_impression"),
                ElementsAre("RV_impression {placement: shop_chest, source: shop_ui, item_id: Coin, value: 70}"));

    // The cooldown concerns the free opening; while it runs, the same button plays a video and
    // pays another 70.
    TapAt(game, Chest + "/Open");
    game.WatchAd();
    game.RunFor(1);
    EXPECT_EQ(Coins(), coins + 140);
    EXPECT_FALSE(IsUp(game, Chest + "/Open"));
    // The prefix accepts 50 to 59 seconds, because the ad and the run take a little time.
    EXPECT_THAT(TextAt(game, Chest + "/Status/Waiting/Time"), StartsWith("01:59:5"));

    // Two hours are 7200 s, so 7170 s away leave up to 30 s to wait: the badge is still off and
    // then appears during the run.
    game.Restart(7170);
    EXPECT_FALSE(IsUp(game, ShopButton + "/Badge"));
    EXPECT_TRUE(game.RunUntil([&] { return IsUp(game, ShopButton + "/Badge"); }));
    // The clock may pass the end of the cooldown within the frame that shows the badge, hence 0 or
    // -1.
    EXPECT_THAT(ShopChestManager::GetTimeLeftCooldownChest(), AnyOf(0, -1));
}

TEST(Shop, ASaveThatTheChestsItemsCauseDoesNotOfferThemAgain) {
    GameSetup setup = ShopSetup();
    // The 70 coins of the chest exceed the first target of 10, so they complete a mini-quest while
    // the chest is still paying out. The huge second target keeps the quest from ending.
    setup.content["QuestAssets/Test"] = R"({kind: MiningQuestAsset, Id: Test, ArenaSceneName: TestArena,
        ItemAsset: ItemAssets/Coin, MiniQuestDatas: [{TargetCount: 10}, {TargetCount: 1000000}]})";
    TestGame game(setup);
    const double coins = Coins();
    TapAt(game, ShopButton);
    TapAt(game, Chest + "/Open");

    // A kill leaves just what was saved earlier. The coins and the start of the cooldown must both
    // be in that save, or the chest would pay twice.
    game.KillAndRestart();
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_GT(ShopChestManager::GetTimeLeftCooldownChest(), 0);
}

TEST(Shop, AVideoThatEndsAfterItsSceneGivesNoChest) {
    TestGame game(ShopSetup());
    TapAt(game, ShopButton);
    TapAt(game, Chest + "/Open");
    // Read after the free opening, so any further coins could come from the video alone.
    const double coins = Coins();

    // The map is loaded anew at the end of the frame of the tap, before the video ends.
    MapSwitchManager::StartLoadScene(MapSwitchManager::MapSwitchName(), /*isUseFade=*/false);
    TapAt(game, Chest + "/Open");
    game.WatchAd();
    game.RunFor(1);
    EXPECT_EQ(Coins(), coins);
}

TEST(Shop, SaysSoWhenNoVideoIsReady) {
    TestGame game(ShopSetup());
    game.Ads().Rewarded().failsToLoad = true;
    // Asks for a video anew, so that the failure set above takes effect before the chest needs
    // one.
    AdsRewardedLogic::LoadRewardedAd();
    TapAt(game, ShopButton);
    TapAt(game, Chest + "/Open");

    TapAt(game, Chest + "/Open");
    EXPECT_TRUE(IsUp(game, ShopWindow + "/Notice"));
    EXPECT_FALSE(IsPaused());
}

TEST(Shop, TheTimeLeftKeepsItsSignAtAnyDate) {
    TestGame game(ShopSetup());
    // A reference into the live state, so the assignments below reach the manager directly.
    std::int64_t& lastOpenTime = Facade::State().ShopState.ShopChestState.LastOpenTime;
    // Three billion does not fit a signed 32-bit number, whose maximum is 2,147,483,647.
    engine::WallClock::Set(3e9);
    EXPECT_LT(ShopChestManager::GetTimeLeftCooldownChest(), 0);

    // A plain subtraction with the extremes of 64 bits can overflow and flip the sign, which would
    // open or lock the chest wrongly.
    lastOpenTime = std::numeric_limits<std::int64_t>::max();
    EXPECT_GT(ShopChestManager::GetTimeLeftCooldownChest(), 0);
    lastOpenTime = std::numeric_limits<std::int64_t>::min();
    EXPECT_LT(ShopChestManager::GetTimeLeftCooldownChest(), 0);
}

TEST(Shop, ReportsAChestWithoutItems) {
    TestGame game(
        {.content = {{"AdsSettings", "{kind: AdsSettingsAsset, ShopChestData: {RewardData: RemoveAdsRewardData}}"}}});
    GameModeManager::StartMode(GameMode::Shop);
    EXPECT_EQ(game.log.TakeErrors("Reward Shop Chest is not InventoryItemRewardAsset"), 1);
}

TEST(Shop, ItsButtonAppearsWithinASecondOfItsCondition) {
    TestGame game(
        {.patches = {{"GeneralSettings", "ShowShopCondition: {kind: TotalTimeInGameConditionData, _time: 10}"}}});
    // At 5 s the condition of 10 s is unmet; at 11 s it has been met for one second, the longest
    // the button may lag.
    game.RunFor(5);
    EXPECT_FALSE(IsUp(game, ShopButton));
    game.RunFor(6);
    EXPECT_TRUE(IsUp(game, ShopButton));
}

}  // namespace
}  // namespace game
