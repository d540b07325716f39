/*
 * Sends events and user properties through ProxyAnalytics and AnalyticsController and reads back
 * what each provider wrote to the log. Lines are told apart by their prefix: event analytics,
 * product analytics or attribution. The fixture stops in the loading scene, lets two frames bring
 * the providers up and clears the log, so its tests see only what they send themselves. Tests of
 * the start itself build their own TestGame, as they need the lines that the fixture throws away.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/core/Facade.h"
#include "game/framework/startup/PauseHold.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/AnalyticsProviders.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using support::TestGame;
using testing::ElementsAre;
using testing::IsEmpty;

// The length of a day in seconds, 86400, used to place the next launch on the following day.
constexpr double Day = 24 * 60 * 60;

/// The providers are up, and the loading scene waits for consent, so nothing else reports.
class Analytics : public testing::Test {
protected:
    Analytics() {
        // The providers start within these two frames and log lines of their own. Clearing the log
        // only afterwards keeps those lines out of the exact comparisons in the tests.
        game.Step(2);
        game.log.ForgetLines();
    }

    TestGame game{{.staysInLoading = true}};
};

TEST_F(Analytics, EventsCarryTheirNamesKeysAndValues) {
    ProxyAnalytics::SendTutorialStep("Intro", 2, "Build");
    ProxyAnalytics::SendTutorialCompleted("Intro", false);
    ProxyAnalytics::SendBarModeOn();
    ProxyAnalytics::SendScoreboardModeOn();
    ProxyAnalytics::SendShopModeOn();
    ProxyAnalytics::SendSettingsModeOn();
    ProxyAnalytics::SendFinishModeOn();
    ProxyAnalytics::SendQuestCompleted("Kill1", true);
    ProxyAnalytics::SendMiniQuestCompleted("Kill1", 1);
    ProxyAnalytics::SendLevelComplete(7);
    ProxyAnalytics::SendMiniQuestGetReward("Kill1", 3, "auto");
    ProxyAnalytics::SendObjectPurchased("Vat", 20);
    ProxyAnalytics::SendPlayerDeath();
    ProxyAnalytics::SendPlayerKill();
    ProxyAnalytics::SendPlayerTeleport(TeleportDestinationType::Arena);
    ProxyAnalytics::SendGemsSpend("Drone", 4);
    ProxyAnalytics::RewardedVideoShown("cannon", "space", "Gem", 0.5);
    ProxyAnalytics::RewardedVideoComplete("cannon", 9, "space", "Gem", 0.5);
    ProxyAnalytics::InterstitialComplete("hide_window", 8);

    // The list follows the order of the calls above, and both have to change together. The names
    // follow no single pattern, and SendLevelComplete puts its number into the name instead of a
    // parameter. The comparison is exact, so a renamed key or another number format fails here.
    const std::vector<std::string> expected{
        "Tutorial step {sequence_name: Intro, step_id: 2, step_name: Build}",
        "Tutorial sequence completed {sequence_name: Intro, force: false}",
        "Bar mode on {}",
        "Scoreboard mode on {}",
        "Shop mode on {}",
        "Settings mode on {}",
        "Finish mode on {}",
        "Quest completed {quest id: Kill1, was completed: true}",
        "Miniquest completed {quest id: Kill1, miniquest id: 1}",
        "level_complete_7 {}",
        "Miniquest get reward {quest id: Kill1, miniquest id: 3, type: auto}",
        "Object purchased {object id: Vat, cost: 20}",
        "Player death {}",
        "Player kill {}",
        "Player teleport {destination: Arena}",
        "Gems_spend {itemId: Drone, value: 4}",
        "RV_impression {placement: cannon, source: space, item_id: Gem, value: 0.5}",
        "RV_viewed {placement: cannon, time: 9, source: space, item_id: Gem, value: 0.5}",
        "INT_viewed {placement: hide_window, time: 8}",
    };
    EXPECT_EQ(game.Events(""), expected);
    // The product service gets every one of these events once. Attribution gets only the level
    // event, to which it adds the user id.
    EXPECT_EQ(game.log.Count("product analytics: "), std::ssize(expected));
    EXPECT_THAT(game.log.Lines("attribution: "), ElementsAre("attribution: level_complete_7 {user_id: local}"));
}

TEST_F(Analytics, OnlyFourCountsOfAdsAreEventsOfTheirOwn) {
    StatisticState& statistics = Facade::State().StatisticState;
    // The revenue checks the number format as well: 0.4215 must be written as 0.42, with a point,
    // although the device uses a comma.
    statistics.AdsBannerRevenue = 0.4215;
    game.device.decimalSeparator = ',';
    // Twenty pairs make 40 ads, with each counter raised before its event is sent. The marks go by
    // the sum of both counters: neither passes 20 alone, yet the mark for 30 appears. The fifth
    // ad, for instance, is the third video after two interstitials. There is no mark at 15, 25, 35
    // or 40.
    for (int pair = 0; pair < 20; ++pair) {
        ++statistics.RewardedAdsCounter;
        ProxyAnalytics::RewardedVideoComplete("cannon", 0, "space", "", 0);
        ++statistics.InterstitialAdsCounter;
        ProxyAnalytics::InterstitialComplete("hide_window", 0);
    }
    // The fourfold braces are needed because fmt turns each doubled brace into a single one, which
    // gives the literal braces of the log line.
    const auto mark = [](int count) {
        return fmt::format("attribution: ads_viewed_{} {{af_currency: USD, af_revenue: 0.42, user_id: local}}", count);
    };
    EXPECT_THAT(game.log.Lines("attribution: "), ElementsAre(mark(5), mark(10), mark(20), mark(30)));
}

TEST_F(Analytics, OutsideItsRegionsTheProductServiceGetsOnlyPropertiesOfKindsItKnows) {
    // In this region the kill reaches event analytics but not the product service. Properties
    // still go to the latter, though only the boolean one arrives. As the whole log is compared,
    // the enum value and the empty value must leave no line anywhere.
    game.device.region = "DE";
    ProxyAnalytics::SendPlayerKill();
    AnalyticsController::SetUserProperty("Flag", true);
    AnalyticsController::SetUserProperty("Area", TeleportDestinationType::Base);
    AnalyticsController::SetUserProperty("Missing", {});
    EXPECT_THAT(game.log.Lines(),
                ElementsAre("event analytics: Player kill {}", "product analytics: property Flag = true"));
}

TEST_F(Analytics, AnEventsOwnUserIdIsKept) {
    // Attribution adds the local user id only to events that bring none, so the 7 given here must
    // not be overwritten.
    AnalyticsController::Send("ret_1", {{"user_id", 7}}, 1);
    EXPECT_THAT(game.log.Lines("attribution: "), ElementsAre("attribution: ret_1 {user_id: 7}"));
}

TEST_F(Analytics, HidingPausesTheGameAndShowingResumesItUnlessAWindowHoldsThePause) {
    // Returns the time scale one frame after the change of focus, where 0 means paused and 1 means
    // running.
    const auto scaleAfterFocus = [&](bool hasFocus) {
        game.Session().NotifyFocus(hasFocus);
        game.Step();
        return engine::Time::Scale();
    };
    EXPECT_EQ(scaleAfterFocus(false), 0);
    EXPECT_EQ(scaleAfterFocus(true), 1);
    EXPECT_THAT(game.Events(""), ElementsAre("Application: Focus Lost {}", "Application: Focus {}"));

    PauseHold window;
    // With the window holding the pause, the returning focus gives up only the pause that hiding
    // had added, and the scale stays at 0.
    window.Take();
    EXPECT_EQ(scaleAfterFocus(false), 0);
    EXPECT_EQ(scaleAfterFocus(true), 0);
}

TEST_F(Analytics, TheReturnOnTheNextDayWaitsForALaunchWithProvidersAndIsSentOnce) {
    game.Restart(Day);
    // The failure is set right after the restart, before AwaitMap lets the start run on. Accepting
    // the consent then takes the game to the map without providers. The return must not be marked
    // as sent in that launch, or it would be lost for good.
    game.Session().Social().failsToInitialize = true;
    Facade::State().GeneralState.IsGDPRAccepted = true;
    game.AwaitMap();
    EXPECT_EQ(game.log.Count("The social service failed to initialise"), 1);
    EXPECT_THAT(game.Events(""), IsEmpty());
    EXPECT_FALSE(Facade::State().StatisticState.IsSendRet1);

    // The log is kept across restarts. The first launch sends the event, and the second must still
    // find that one line, because the saved flag stops it from being sent again.
    for (int launch = 0; launch < 2; ++launch) {
        game.Restart();
        game.Step(2);
        EXPECT_THAT(game.Events("ret_1"), ElementsAre("ret_1 {}"));
    }
}

TEST_F(Analytics, TheLogProviderWritesEverythingOut) {
    LogAnalyticsProvider provider;
    provider.Send("Event", {{"a", 1}, {"b", TeleportDestinationType::Base}}, 0);
    provider.SetUserProperty("Coins", 2.5);
    // The texts are compared to the character, including the line breaks between the parameters
    // and the blank after the property's value. Enum values are written by name.
    EXPECT_THAT(game.log.Lines(), ElementsAre("LogAnalytics: analytic event Event\na : 1\nb : Base",
                                              "LogAnalytics: property set Coins to 2.5 "));
}

TEST(AnalyticsStart, BringsTheServicesUpWithoutLoggingTheirKeys) {
    TestGame game(
        {.patches = {{"PlatformSettings", "ProductAnalyticsApiKey: secret1\nAttributionDeveloperKey: secret2"}},
         .staysInLoading = true});
    // This event is sent before the providers are up. It must be dropped and not delivered later,
    // which the last check confirms.
    ProxyAnalytics::SendPlayerKill();
    game.Step(2);
    for (const char* line :
         {"app activated", "own logging off", "product analytics: initialised", "InstallDate = 203003",
          "session tracking on", "attribution: initialised", "attribution: started"}) {
        EXPECT_EQ(game.log.Count(line), 1) << line;
    }
    // Both keys begin with the same word, so one search covers the two of them.
    EXPECT_EQ(game.log.Count("secret"), 0);
    EXPECT_THAT(game.Events(""), IsEmpty()) << "nothing is queued for the providers";
}

TEST(AnalyticsStart, TheEditorHasNoProviders) {
    TestGame game({.patches = {{"PlatformSettings", "IsEditor: true"}}});
    // The event is sent as usual and simply finds no provider, so neither the analytics prefixes
    // nor the attribution prefix may appear in the log.
    ProxyAnalytics::SendLevelComplete(1);
    EXPECT_EQ(game.log.Count("analytics: ") + game.log.Count("attribution: "), 0);
    EXPECT_EQ(Facade::State().StatisticState.LaunchCount, 2) << "the properties go round a second time all the same";
}

}  // namespace

}  // namespace game
