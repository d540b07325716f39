/*
 * Plays through the ad flow of a running TestGame: a test starts the game with a set of ad
 * settings, asks for a video or interstitial, steps frames until a card or window comes, and
 * closes it with WatchAd or a tap. The outcome is then read from four places: the pause, the
 * reward callback, the logged events and the statistics. The ad logic is reached through static
 * calls and the AdsController instance, and the saved state through Facade, so the game must be
 * built first. Tests that want an interstitial let the game run for some seconds before asking,
 * since a cooldown holds it back.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Joystick.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/maps/InterstitialAdsTimerUI.h"
#include "game/framework/startup/PauseHold.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/ABManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/FakeInterstitialUI.h"
#include "game/services/ads/FakeRewardedVideoUI.h"
#include "game/services/offers/RVButton.h"
#include "game/ui/shop/ShopUI.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

const std::string Countdown = "Game/Windows/AdCountdown";

// The reward callback keeps a reference to the caller's counter, so the counter must live until
// the ad has ended. The fixed arguments come back in the report: a watched video logs placement
// place, source source, item_id item and value 5.
void RequestVideo(int& rewards, bool withoutConditions = false) {
    AdsController::Instance().AdsRewardedLogic.ActivateWithRewardedVideo([&rewards] { ++rewards; }, "place", "source",
                                                                         "item", 5, withoutConditions);
}

// A forced request pauses the game at once, while one that is not forced goes through the
// countdown first. The placement is the same for both, so an event with another placement, such as
// hide_window, shows that a different trigger brought the ad.
void RequestInterstitial(bool isForce) {
    AdsController::Instance().AdsInterstitialLogic.ShowInterstitialIfPossible(nullptr, "place", isForce);
}

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

TEST(TestGroups, AreDrawnOnceForASaveAndPassedAsKeywords) {
    TestGame game;
    const std::vector<std::string> keywords = game.log.Lines("ad service: keyword");
    EXPECT_THAT(keywords, ElementsAre(ContainsRegex("AB_GROUP:[AB]$"), ContainsRegex("AD_GROUP:[A-D]$")));

    // The word kept is no group that could be drawn, so finding it after the restart proves that a
    // stored group is passed on as it is. The other group is emptied and must be drawn again.
    Facade::State().ABState.KeywordABGroup = "kept";
    Facade::State().ABState.KeywordADGroup = "";
    game.log.ForgetLines();
    game.Restart();
    EXPECT_THAT(game.log.Lines("ad service: keyword"),
                ElementsAre(EndsWith("AB_GROUP:kept"), ContainsRegex("AD_GROUP:[A-D]$")));
}

TEST(RewardedVideo, WaitsForItsConditionsUnlessToldNotTo) {
    // The condition asks for 1000 seconds of play, which this test never reaches. The first
    // request must therefore leave no pause and no card behind, and the second gets its video only
    // through the flag.
    TestGame game(WithAds({}, "ConditionsRewardedAds: [{kind: TotalTimeInGameConditionData, _time: 1000}]"));
    int rewards = 0;
    RequestVideo(rewards);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(AdComes(game, 1));

    RequestVideo(rewards, /*withoutConditions=*/true);
    EXPECT_TRUE(IsPaused());
    game.WatchAd();
    EXPECT_EQ(rewards, 1);
}

TEST(RewardedVideo, IsCountedAndReportedAndPushesTheNextInterstitialBack) {
    TestGame game(WithAds({}, "StartCooldownInterstitialAds: 99999"));
    int rewards = 0;
    RequestVideo(rewards);
    game.WatchAd();
    // The next interstitial is about 60 seconds away although the cooldown in the settings is
    // 99999, so it is the video that set this time. The tolerance of 1 covers the frames that pass
    // meanwhile.
    EXPECT_NEAR(AdsInterstitialLogic::NextTime() - TimeManager::Timestamp(), 60, 1);

    // The second video comes 20000 seconds after the first but reports 9999, which shows the upper
    // limit of the reported time. The first has no video before it and reports 0.
    engine::WallClock::Pass(20000);
    game.Step();
    RequestVideo(rewards);
    game.WatchAd();
    EXPECT_THAT(game.Events("RV_viewed"), ElementsAre(HasSubstr("time: 0,"), HasSubstr("time: 9999,")));
    EXPECT_EQ(Statistics().RewardedAdsCounter, 2);

    const double revenue = Statistics().AdsRewardedRevenue;
    // A negative amount must not lower the sum. The check that revenue is above 0 keeps the
    // comparison after it from passing merely because nothing was ever added.
    game.Ads().Rewarded().OnRevenuePaid.Raise(-1);
    EXPECT_GT(revenue, 0);
    EXPECT_EQ(Statistics().AdsRewardedRevenue, revenue);
}

TEST(AdCard, TimePlayedRunsOnBeneathItWhileItTakesAllInput) {
    TestGame game(WithAds({}));
    engine::Input& input = engine::Input::Current();
    const engine::Joystick& joystick = game.Get<engine::Joystick>();
    // The stick and key A are in use before the ad comes, and the assertion below makes sure that
    // they steer. Without it, the zero direction under the card would prove nothing.
    game.Steer({1, 0});
    input.KeyDown(engine::Key::A);
    game.Step();
    ASSERT_NE(joystick.Direction(), engine::Vec2(0));

    int rewards = 0;
    RequestVideo(rewards);
    ASSERT_TRUE(AdComes(game, 1));
    const float played = Statistics().TotalTimeInGameInSeconds;
    // Everything is tried anew under the card: another stick direction, a second key, and a second
    // finger that moves by the joystick's full reach. Key A is still down from before, so old and
    // new input are both covered.
    game.Steer({0, 1});
    input.KeyDown(engine::Key::W);
    const engine::Vec2 spot = engine::Screen::Size() * engine::Vec2(0.5f, 0.2f);
    input.PointerDown(spot, 2);
    input.PointerMove(spot + engine::Vec2(0, joystick.Reach()), 2);
    game.RunFor(2);
    // The play time grows by the 2 seconds run under the card although the game is paused, so this
    // counter does not follow the pause. Conditions and triggers built on it go on ripening
    // beneath an ad.
    EXPECT_NEAR(Statistics().TotalTimeInGameInSeconds - played, 2, 0.05f);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(joystick.Direction(), engine::Vec2(0)) << "no finger or key works the game";
    EXPECT_FALSE(input.IsTouching());

    // The finger is lifted and the stick centred before the ad ends, but A and W are never
    // released. The zero direction after the ad is thus a statement about keys that are still
    // held.
    input.PointerUp(spot, 2);
    game.Steer({0, 0});
    game.WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(joystick.Direction(), engine::Vec2(0)) << "a key pressed under the ad does not steer after it";
    // A fresh key press works again. The direction must be exactly (1, 0), which it would not be
    // if the held A or W still had a share in it.
    input.KeyDown(engine::Key::D);
    game.Step();
    EXPECT_EQ(joystick.Direction(), engine::Vec2(1, 0));
}

/// Leaves the game's window and comes back, as a player who clicks another window does.
void LeaveAndReturn(TestGame& game) {
    // Each change of focus gets a frame of its own, so the game handles the loss before the
    // return.
    game.Session().NotifyFocus(false);
    game.Step();
    game.Session().NotifyFocus(true);
    game.Step();
}

TEST(AdCard, TheGameStaysPausedBeneathItWhenTheFocusReturns) {
    for (const bool isRewarded : {true, false}) {
        SCOPED_TRACE(isRewarded ? "video" : "interstitial");
        TestGame game(WithEagerInterstitials());
        game.RunFor(4);
        int ticks = 0;
        // The callback writes to ticks, which is declared first and therefore outlives the
        // subscription held in watch. The pass of the loop keeps the subscription until its end,
        // as the ticks are needed again after the ad.
        const auto watch = StatisticController::Instance().EveryOneSecond.Subscribe([&] { ++ticks; });
        int rewards = 0;
        isRewarded ? RequestVideo(rewards) : RequestInterstitial(/*isForce=*/true);
        ASSERT_TRUE(AdComes(game, 1));

        LeaveAndReturn(game);
        // The count is taken after the focus has returned, because that is the moment at which the
        // pause could be lifted by mistake. Two seconds without a further tick show that the card
        // still holds it.
        const int ticksUnderTheCard = ticks;
        game.RunFor(2);
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(ticks, ticksUnderTheCard) << "the game's clock stands still";
        EXPECT_THAT(game.Events("Application"), ElementsAre("Application: Focus Lost {}", "Application: Focus {}"));

        game.WatchAd();
        EXPECT_EQ(rewards, isRewarded ? 1 : 0);
        EXPECT_FALSE(IsPaused());
        // The event comes once a second, so 1.1 seconds are just enough for at least one tick once
        // the clock runs again.
        game.RunFor(1.1f);
        EXPECT_GT(ticks, ticksUnderTheCard);
    }
}

TEST(AdCard, ItsEndLeavesThePauseThatAWindowHolds) {
    for (const bool isRewarded : {true, false}) {
        SCOPED_TRACE(isRewarded ? "video" : "interstitial");
        TestGame game(WithEagerInterstitials());
        game.RunFor(4);
        PauseHold window;
        // Two holders want the pause here, the window and the ad. The end of the ad gives up only
        // its own share, and the game runs on when the window has released the last one.
        window.Take();
        int rewards = 0;
        isRewarded ? RequestVideo(rewards) : RequestInterstitial(/*isForce=*/true);
        game.WatchAd();
        EXPECT_TRUE(IsPaused());

        window.Release();
        EXPECT_FALSE(IsPaused());
    }
}

TEST(AdCard, AnInterstitialDueBeneathAVideoIsRefusedAlsoWhenTheFocusReturns) {
    // The cooldown of 1 second makes the time trigger due soon after the video has come, while the
    // idle time of 1000 seconds keeps the idle trigger out of this short run. Only the time
    // trigger can then be the one that asks.
    TestGame game(WithAds({},
                          "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 1, "
                          "TimeAfterLastRVToShowInterstitial: 0, TimeIdleToCallInterstitial: 1000"));
    int rewards = 0;
    RequestVideo(rewards);
    ASSERT_TRUE(AdComes(game, 1));
    game.RunFor(2);
    ASSERT_GT(TimeManager::Timestamp(), AdsInterstitialLogic::NextTime()) << "the cooldown is over";
    // The log is cleared right before a single frame, so the count of 1 means one refused request
    // in that frame. It also proves that the trigger does ask beneath the video, without which the
    // missing interstitial would say nothing.
    game.log.ForgetLines();
    game.Step();
    EXPECT_EQ(game.log.Count("IsFullScreenAdShown"), 1) << "the time trigger asks under the video";

    LeaveAndReturn(game);
    game.RunFor(4);
    EXPECT_FALSE(IsUp(game, Countdown));
    EXPECT_EQ(game.Ads().Interstitial().Card(), nullptr);

    game.WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(game.Events("RV_viewed"), ElementsAre("RV_viewed {placement: place, time: 0, source: source, "
                                                      "item_id: item, value: 5}"));
    EXPECT_FALSE(AdComes(game, 4)) << "the video put the next interstitial back";
    EXPECT_THAT(game.Events("INT_viewed"), IsEmpty());
}

TEST(AdCard, NoInterstitialComesOverAVideoWhenAWindowStartsHiddenWithAScene) {
    // The only reward on offer is 25 coins, and its cooldown of 1 second has passed after the 4
    // seconds below. The added scene holds two windows, Settings and Reward, each of which asks
    // for an interstitial when it starts hidden. That is where the 2 refusals come from.
    TestGame game(WithEagerInterstitials(
        {.overrides = fmt::format(
             "{{Offers: {{AdsRewardButtonController: {{_cooldown: 1, _rewards: [{{Data: {{Reward: {}}}}}]}}}}}}",
             CoinReward(25)),
         .content = {{"Scenes/Lounge", R"(objects:
  - {name: Settings, template: Ui/WindowParts/Settings, Canvas: {sortingOrder: 10}}
  - name: Reward
    template: Ui/WindowParts/RewardDialog
    overrides:
      Panel:
        ScaleUpObject: {}
        MiniQuestRewardWindowUI:
          _scaleUpObject: .
          _data: {RewardItemCell: Reward, AdsRewardButton: Video, GeneralRewardButton: Free, FadeBackgroundUI: ../Dimmer})"}}}));
    game.RunFor(4);
    const RVButton* offer = ShownOffer("reward_button");
    ASSERT_NE(offer, nullptr);
    const double coins = Coins();
    game.Tap(offer->Button());
    ASSERT_TRUE(AdComes(game, 1));

    // Loaded without a fade, the scene's windows start hidden and so ask for an interstitial at once.
    ASSERT_GT(TimeManager::Timestamp(), AdsInterstitialLogic::NextTime()) << "the cooldown is over";
    game.log.ForgetLines();
    // The scene is added to the loaded map instead of replacing it, so the offer and its running
    // video live on and the reward can still be paid.
    engine::World::Current().LoadScene("Lounge", engine::LoadMode::Additive);
    game.Step();
    EXPECT_EQ(game.log.Count("IsFullScreenAdShown"), 2) << "each window's request is refused for the video";
    game.RunFor(2);
    EXPECT_EQ(game.Ads().Interstitial().Card(), nullptr);
    EXPECT_TRUE(IsPaused()) << "a window that starts hidden lets go of its own pause alone";

    game.WatchAd();
    game.RunFor(1);
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Statistics().RewardedAdsCounter, 1);
    EXPECT_THAT(game.Events("RV_viewed"), ElementsAre(StartsWith("RV_viewed {placement: reward_button,")));
    EXPECT_THAT(game.Events("INT_viewed"), IsEmpty());
    EXPECT_FALSE(IsPaused());
}

TEST(AdCard, NoVideoComesOverAnInterstitial) {
    TestGame game(WithEagerInterstitials());
    game.RunFor(4);
    // This is the reverse case, with the interstitial up first. The video request is dropped and
    // not kept for later: after the interstitial is closed, another second brings no video, no
    // reward and no RV_viewed event.
    RequestInterstitial(/*isForce=*/true);
    ASSERT_TRUE(AdComes(game, 1));

    int rewards = 0;
    RequestVideo(rewards);
    game.Step(2);
    EXPECT_EQ(game.Ads().Rewarded().Card(), nullptr);
    game.WatchAd();
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre("INT_viewed {placement: place, time: 0}"));
    EXPECT_FALSE(AdComes(game, 1));
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(game.Events("RV_viewed"), IsEmpty());
}

TEST(RewardedVideo, AFailedLoadIsTriedAgainAfterEverLongerWaits) {
    TestGame game(WithAds({}, "StartCooldownInterstitialAds: 99999"));
    // Measures the wait by clearing the log and stepping tenths of a second until the next load is
    // logged. Rounding takes out the error of the steps, and the limit of 100 ends the loop when
    // no load comes. That limit has to stay above the longest expected wait of 64.
    const auto secondsToNextLoad = [&] {
        game.log.ForgetLines();
        float seconds = 0;
        for (; game.log.Count("LoadRewardedAd") == 0 && seconds < 100; seconds += 0.1f) game.RunFrame(0.1f);
        return static_cast<int>(std::lround(seconds));
    };
    game.Ads().Rewarded().failsToLoad = true;
    AdsRewardedLogic::LoadRewardedAd();

    std::vector<int> waits;
    for (int attempt = 0; attempt < 7; ++attempt) waits.push_back(secondsToNextLoad());
    // The wait doubles with each failure from 2 up to 64 and then stays there, which is why the
    // seventh value repeats the sixth.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    game.Ads().Rewarded().failsToLoad = false;
    // One frame in which loading works puts the waits back to their start. The next failure is
    // tried again after 2 seconds, not after 64.
    game.Step();
    game.Ads().Rewarded().failsToLoad = true;
    AdsRewardedLogic::LoadRewardedAd();
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST(Interstitial, EveryTestOfTheGateHoldsItBack) {
    TestGame game(WithEagerInterstitials());
    game.RunFor(4);
    GeneralState& general = Facade::State().GeneralState;
    // Each entry switches one obstacle on with true and off with false. For the play time, -1 is
    // too little and 0 is enough under these settings. For the cooldown, an offset of 0 leaves it
    // running and -2 puts its end in the past.
    const std::map<std::string, std::function<void(bool)>> obstacles{
        {"ads disabled", AdsController::SetDisableAds},
        {"temporarily disabled", AdsInterstitialLogic::SetIsDisableTemporarily},
        {"interstitials removed", [&](bool isOn) { general.IsInterstitialAdsDisabled = isOn; }},
        {"too little play", [](bool isOn) { Statistics().TotalTimeInGameInSeconds = isOn ? -1 : 0; }},
        {"cooldown", [](bool isOn) { AdsInterstitialLogic::ResetInterstitialTime(isOn ? 0 : -2); }}};

    // Every obstacle is removed before the next one is set, and the gate must open again in
    // between. A refusal is therefore due to the named obstacle alone and not to one left over
    // from an earlier pass.
    for (const auto& [name, set] : obstacles) {
        set(true);
        EXPECT_FALSE(AdsInterstitialLogic::IsInterstitialPossible()) << name;
        set(false);
        EXPECT_TRUE(AdsInterstitialLogic::IsInterstitialPossible()) << name;
    }

    // The open window is tested last and outside the table, as nothing puts the mode back
    // afterwards.
    GameModeManager::StartMode(GameMode::Settings);
    EXPECT_FALSE(AdsInterstitialLogic::IsInterstitialPossible());
}

TEST(Interstitial, TheFirstComesAfterThreeMinutesOfPlayAndItsCountdown) {
    TestGame game(WithAds({}));
    while (!IsUp(game, Countdown) && Statistics().TotalTimeInGameInSeconds < 200) game.RunFrame(0.1f);
    // The loop stops at the countdown or at 200 seconds of play, so a countdown that never comes
    // fails here instead of hanging the test. Steps of 0.1 seconds explain the tolerance. The ad
    // itself is still absent 1.8 seconds later, as the countdown has to run out first.
    EXPECT_NEAR(Statistics().TotalTimeInGameInSeconds, 180, 0.3);
    EXPECT_FALSE(AdComes(game, 1.8f));

    game.WatchAd();
    EXPECT_FALSE(IsUp(game, Countdown));
    EXPECT_FALSE(IsPaused());
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre("INT_viewed {placement: time_after_ads, time: 0}"));
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 1);
    EXPECT_GT(Statistics().AdsInterstitialRevenue, 0);
    EXPECT_NEAR(AdsInterstitialLogic::NextTime() - TimeManager::Timestamp(), 60, 1);
}

TEST(Interstitial, TheIdleTriggerWaitsForAPlayerWhoTouchesNothing) {
    TestGame game(WithAds({},
                          "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 3, "
                          "InterstitialAdsReloadTime: 0, TimeAfterLastRVToShowInterstitial: 9000000000, "
                          "TimeIdleToCallInterstitial: 5"));
    // Each pass waits 4.9 seconds, just short of the idle time of 5. Together that is 14.7
    // seconds, far beyond the cooldown of 3, so only the taps can have held the interstitial back
    // by starting the idle time again.
    for (int touch = 0; touch < 3; ++touch) {
        engine::Input::Current().Tap({270, 300});
        EXPECT_FALSE(AdComes(game, 4.9f));
    }
    game.WatchAd();
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre(HasSubstr("idle_trigger")));

    // The tap that closed it went to the card, so only the interstitial's end starts the idle time again.
    EXPECT_FALSE(AdComes(game, 6.5f));
    game.WatchAd();
    EXPECT_THAT(game.Events("INT_viewed"), SizeIs(2));
}

TEST(Interstitial, FollowsAClosingWindowAtOnceButNotDuringACountdown) {
    TestGame game(WithEagerInterstitials());
    game.RunFor(4);
    // This request starts the countdown. Closing Settings while it runs must not bring an
    // interstitial as well, which the missing pause shows.
    RequestInterstitial(/*isForce=*/false);
    GameModeManager::StartMode(GameMode::Settings);
    GameModeManager::StartPlay();
    EXPECT_FALSE(IsPaused());

    GameModeManager::StartMode(GameMode::Settings);
    EXPECT_FALSE(AdComes(game, 3)) << "a window is open as the countdown ends";

    // The countdown ended behind the open window and its request lapsed. Closing the window now
    // makes a request of its own that shows an ad at once, and so the single event names
    // hide_window and not place.
    TapAt(game, SettingsWindow + "/Panel/Close");
    EXPECT_TRUE(IsPaused());
    game.WatchAd();
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre(HasSubstr("hide_window")));
}

TEST(Interstitial, OneThatFailsToDisplayResumesTheGameUncounted) {
    TestGame game(WithEagerInterstitials());
    game.RunFor(4);
    game.Ads().Interstitial().failsToDisplay = true;
    RequestInterstitial(/*isForce=*/true);
    // The pause begins with the request, before it is known whether the ad can be displayed. The
    // failure must therefore undo everything: the pause, the noted placement and any count, and an
    // interstitial has to be ready again.
    ASSERT_TRUE(IsPaused());

    game.Step(2);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(AdsController::GetAdsData().Place, "");
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 0);
    EXPECT_TRUE(game.Ads().Interstitial().IsReady(""));
}

TEST(Interstitial, ASceneChangeLosesNeitherTheCountdownNorARetry) {
    TestGame game(WithEagerInterstitials());
    game.RunFor(4);
    RequestInterstitial(/*isForce=*/false);
    game.ReloadMap();
    // Loading fails from here on, so the current ad can still be watched but the next one is not
    // loaded. The map is then changed again while that retry is pending.
    game.Ads().Interstitial().failsToLoad = true;
    game.WatchAd();

    game.ReloadMap();
    game.Ads().Interstitial().failsToLoad = false;
    EXPECT_FALSE(game.Ads().Interstitial().IsReady(""));
    game.RunFor(3);
    // Moves the clock past the cooldown that the first interstitial started, so the request below
    // depends only on whether the retry loaded an ad after the map change.
    engine::WallClock::Pass(100);
    RequestInterstitial(/*isForce=*/false);
    EXPECT_TRUE(AdComes(game, 3));
}

TEST(Banner, WaitsForItsConditionsAndMakesWayForTheShop) {
    TestGame game(WithAds({}, "ConditionsBannerAds: [{kind: TotalTimeInGameConditionData, _time: 5}]"));
    // The time runs before the banner is looked at, so the waits add up: 1 second is short of the
    // condition's 5, and 6 more bring the total to 7.
    const auto isUpAfter = [&](float seconds) {
        game.RunFor(seconds);
        return game.Ads().Banner().IsOnScreen();
    };
    EXPECT_FALSE(isUpAfter(1));
    EXPECT_TRUE(isUpAfter(6));
    EXPECT_GT(Statistics().AdsBannerRevenue, 0);

    GameModeManager::StartMode(GameMode::Shop);
    EXPECT_FALSE(isUpAfter(2));
    TapAt(game, ShopWindow + "/Panel/Close");
    EXPECT_TRUE(isUpAfter(1.1f));

    // The gate is asked only when a banner is about to be shown. One that is up stays up when
    // banners are disabled, and after HideBanner the same gate keeps it from coming back.
    Facade::State().GeneralState.IsBannerAdsDisabled = true;
    EXPECT_TRUE(isUpAfter(1.1f)) << "the gate never takes a banner down";
    AdsBannerLogic::HideBanner();
    EXPECT_FALSE(isUpAfter(1.1f));
}

TEST(Banner, StaysAwayWhenTheSettingsSaySo) {
    TestGame game(WithAds({}, "DisableBanners: true"));
    game.RunFor(2);
    EXPECT_FALSE(game.Ads().Banner().IsOnScreen());
    // The misspelt word is the text that the ad logic logs, so both places have to change
    // together.
    EXPECT_GT(game.log.Count("IsBannerPossible DesableBanners"), 0);
}

const std::string EditorVideo = "Game/Windows/EditorAds/FakeRewardedVideo(Clone)/Panel";

// Sets the editor flag in PlatformSettings, replacing a patch the caller may have put there, and
// then applies the settings for early interstitials.
GameSetup InTheEditor(GameSetup setup) {
    setup.patches["PlatformSettings"] = "IsEditor: true";
    return WithEagerInterstitials(std::move(setup));
}

class EditorAdsTest : public Test {
protected:
    TestGame game{InTheEditor({})};
};

// In the editor a window with two buttons takes the place of the video, and it does not pause the
// game. A second request while it is open adds no second window, Close gives no reward, and Ok
// gives exactly one.
TEST_F(EditorAdsTest, AWindowStandsInForTheVideo) {
    int rewards = 0;
    RequestVideo(rewards);
    RequestVideo(rewards);
    EXPECT_THAT(game.All<FakeRewardedVideoUI>(), SizeIs(1));
    EXPECT_FALSE(IsPaused());
    TapAt(game, EditorVideo + "/Close");
    EXPECT_EQ(rewards, 0);

    game.Step();
    RequestVideo(rewards);
    TapAt(game, EditorVideo + "/Ok");
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(game.All<FakeRewardedVideoUI>(), IsEmpty());
}

TEST_F(EditorAdsTest, AWindowStandsInForTheInterstitial) {
    game.RunFor(4);
    RequestInterstitial(/*isForce=*/true);
    EXPECT_FALSE(IsPaused());

    TapAt(game, "Game/Windows/EditorAds/FakeInterstitial(Clone)/Panel/Close");
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 1);
    EXPECT_THAT(game.All<FakeInterstitialUI>(), IsEmpty());
}

TEST_F(EditorAdsTest, TwoTapsInOneFrameAnswerAWindowOnce) {
    // Waits up to 2 seconds until the button can be reached, then queues both taps before the
    // step, so that one frame handles them together. A failed assertion leaves only this lambda,
    // and the test goes on after it.
    const auto tapTwiceInOneFrame = [this](const std::string& path) {
        const engine::Button& button = game.Get<engine::Button>(path);
        ASSERT_TRUE(game.RunUntil([&] { return button.IsReachable(); }, 2)) << path;
        const engine::Vec2 point = button.ScreenBox().Center();
        engine::Input::Current().Tap(point);
        engine::Input::Current().Tap(point);
        game.Step();
    };
    game.RunFor(4);
    RequestInterstitial(/*isForce=*/true);
    tapTwiceInOneFrame("Game/Windows/EditorAds/FakeInterstitial(Clone)/Panel/Close");
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 1);

    int rewards = 0;
    RequestVideo(rewards);
    tapTwiceInOneFrame("Game/Windows/EditorAds/FakeRewardedVideo(Clone)/Panel/Ok");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Statistics().RewardedAdsCounter, 1);
}

TEST(EditorAds, AVideoThatClosesTheRewardWindowIsFollowedByNoInterstitial) {
    // The stand-in's window is gone before the reward closes the reward window, so no card keeps the interstitial off.
    TestGame game(InTheEditor(WithQuest({}, 2)));
    game.RunFor(4);
    const double coins = Coins();
    // Two kills meet the quest that was set up with a count of 2, and its reward window then
    // offers the video.
    AnnounceKills(2);
    ASSERT_TRUE(game.RunUntil([&] { return ShownOffer("mini_quest_reward") != nullptr; }, 5));
    game.Tap(ShownOffer("mini_quest_reward")->Button());
    TapAt(game, EditorVideo + "/Ok");

    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_FALSE(IsUp(game, RewardWindow));
    // Closing a window can bring an interstitial, so the game gets a second in which one could
    // appear. The counters then show that only the video took place.
    game.RunFor(1);
    EXPECT_THAT(game.All<FakeInterstitialUI>(), IsEmpty());
    EXPECT_EQ(Statistics().RewardedAdsCounter, 1);
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 0);
    EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace game
