/*
 * Plays quests of two-kill mini-quests in a full TestGame and checks the strip, the reward and
 * finish windows, and the interstitials that must wait for them. Kills announced by a test
 * complete mini-quests; a window then opens after a delay, pauses the game, offers a video and
 * later a free button that pays the reward. The game, its pause and its coins are shared state, so
 * the tests compare coins with a balance read beforehand. Timings are checked just before and just
 * after the moment they are due, which makes the order and length of the RunFor calls matter.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Mistakes.h"
#include "engine/particles/ParticleEffect.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/offers/RVButton.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/quests/MiniQuestsProgressItemUI.h"
#include "game/ui/quests/MiniQuestsProgressUI.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

const std::string Markers = QuestStrip + "/Strip/Markers/";

float StripFill(const TestGame& game) {
    return game.Get<engine::Image>(QuestStrip + "/Strip/Bar/Fill").FillAmount();
}

engine::ParticleEffect& Confetti(TestGame& game) {
    return game.Get<engine::ParticleEffect>(QuestStrip + "/Confetti");
}

// The assertion needs a function that returns void, and a failure ends this helper but not the
// test that called it.
void AwaitWindow(TestGame& game, const std::string& path) {
    ASSERT_TRUE(game.RunUntil([&] { return IsUp(game, path); }, 5));
}

TEST(QuestStrip, SpreadsAMarkerBetweenEachTwoMiniQuests) {
    // The stretch is switched off so that the bar is exactly 300 wide whatever the screen size.
    // Four mini-quests cut it into parts of 75, and the three inner borders lie at -75, 0 and 75
    // from its centre.
    TestGame game(
        WithQuest({.overrides = "{Windows/QuestStrip/Strip/Bar/Fill: {Rect: {stretch: None, size: [300, 20]}}}"}, 4));
    game.Step();

    std::vector<float> places;
    for (const auto* marker : game.All<MiniQuestsProgressItemUI>())
        places.push_back(marker->GetTransform().LocalPosition().x);
    EXPECT_THAT(places, ElementsAre(-75, 0, 75));

    AnnounceKills(1);
    EXPECT_THAT(TextAt(game, QuestStrip + "/Strip/Count"), HasSubstr("1/2"));
    // One of two kills is half of the first of four mini-quests: 1/2 * 1/4 = 0.125.
    EXPECT_FLOAT_EQ(StripFill(game), 0.125f);

    AnnounceKills(1);
    EXPECT_TRUE(IsUp(game, Markers + "First/Done"));
    EXPECT_FALSE(IsUp(game, Markers + "Second/Done"));
}

TEST(QuestStrip, TheContentCheckCountsItsMarkers) {
    TestGame game(WithQuest({}, 9));
    engine::Mistakes mistakes;
    game.Get<MiniQuestsProgressUI>().Check(mistakes);
    // Markers stand between mini-quests, so nine of them need one marker less, eight.
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("the 9 mini-quests of Test need 8")));
}

TEST(RewardWindow, PausesOffersTheVideoForThreeSecondsAndThenThePlainReward) {
    TestGame game(WithQuest({}, 3));
    const double coins = Coins();
    AnnounceKills(2);
    // The window is held back for about two seconds after the last kill, so at 1.9 s it must still
    // be down.
    game.RunFor(1.9f);
    EXPECT_FALSE(IsUp(game, RewardWindow));

    AwaitWindow(game, RewardWindow);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(UIFactory::Instance().IsWindowShown());
    EXPECT_EQ(TextAt(game, RewardWindow + "/Reward"), "10");
    // The strip has to be drawn above the reward window, so that it stays visible while the window
    // is up.
    EXPECT_GT(game.Get<engine::Canvas>(QuestStrip).SortingOrder(),
              game.Get<engine::Canvas>("Game/Windows/Reward").SortingOrder());
    EXPECT_THAT(game.Events("RV_impression {placement: mini"), ElementsAre(EndsWith("item_id: Step1, value: 0}")));

    game.RunFor(1);
    EXPECT_NE(ShownOffer("mini_quest_reward"), nullptr) << "it ignores the conditions of other offers";
    // One of the three seconds of the offer has passed; the tolerance covers the frames spent
    // waiting for the window.
    EXPECT_NEAR(game.Get<engine::Image>(RewardWindow + "/Video/Time/Fill").FillAmount(), 1.0 / 3, 0.02);
    // At about 3.8 s the video offer is already withdrawn but the free button is not there yet; it
    // appears before 4.1 s.
    game.RunFor(2.8f);
    EXPECT_EQ(ShownOffer("mini_quest_reward"), nullptr);
    EXPECT_FALSE(IsUp(game, RewardWindow + "/Free"));

    game.RunFor(0.3f);
    EXPECT_TRUE(IsUp(game, RewardWindow + "/Free"));
    TapAt(game, RewardWindow + "/Free");
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(Confetti(game).IsPlaying());
    EXPECT_FALSE(IsUp(game, RewardWindow));
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(UIFactory::Instance().IsWindowShown());

    // The count may be scaled for a while when a reward is taken, and must settle at its normal
    // size.
    game.RunFor(3);
    EXPECT_NEAR(game.At(QuestStrip + "/Strip/Count").GetTransform().LocalScale().x, 1, 0.01);
}

TEST(RewardWindow, ComesBackUntilEveryRewardIsCollectedAlsoAfterARestart) {
    TestGame game(WithQuest({}, 3));
    const double coins = Coins();
    // Four kills complete two of the three mini-quests at once, so two rewards are owed when the
    // game restarts. They pay 30 together, 10 for the first and 20 for the second.
    AnnounceKills(4);
    game.Restart();

    TapAt(game, RewardWindow + "/Free");
    TapAt(game, RewardWindow + "/Free");
    // Five seconds exceed the delay of a reward window, so a third one would have shown by now.
    game.RunFor(5);
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_FALSE(IsUp(game, RewardWindow));
}

TEST(RewardWindow, StaysPausedWhenTheFocusReturns) {
    TestGame game(WithQuest({}, 2));
    // A frame runs after each notice, so that the game handles the loss of focus before the
    // return.
    const auto leaveAndReturn = [&] {
        game.Session().NotifyFocus(false);
        game.Step();
        game.Session().NotifyFocus(true);
        game.Step();
    };
    AnnounceKills(2);
    AwaitWindow(game, RewardWindow);

    leaveAndReturn();
    EXPECT_TRUE(IsPaused());

    TapAt(game, RewardWindow + "/Free");
    leaveAndReturn();
    // With the window gone nothing holds the pause any more, so the same round trip must leave the
    // game running.
    EXPECT_FALSE(IsPaused());
}

TEST(FinishWindow, HandsOutTheLastRewardAndStartsTheNextMatch) {
    // The only mini-quest is also the last, so the finish window takes the place of the reward
    // window.
    TestGame game(WithQuest({}, 1));
    game.Step();
    const double coins = Coins();
    AnnounceKills(2);
    AwaitWindow(game, FinishWindow);
    // Half a second less than the three seconds of the offer, so the video can still be chosen.
    game.RunFor(2.5f);

    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(IsUp(game, RewardWindow));
    EXPECT_EQ(TextAt(game, FinishWindow + "/Message"), "Well done");
    EXPECT_NE(ShownOffer("mini_quest_reward"), nullptr);

    TapAt(game, FinishWindow + "/Free");
    EXPECT_FALSE(Confetti(game).IsPlaying()) << "the quest is over, and its strip no longer follows it";
    game.AwaitMap();
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(GameModeManager::Mode(), GameMode::Play);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(IsUp(game, FinishWindow));
}

/// Interstitials as the game spaces them, or with nothing between them; due 3 s after the start.
class OverTheSettings : public TestWithParam<bool> {
protected:
    /// Opens the settings before the first frame, and waits for the interstitials to be due.
    TestGame& Start(GameSetup setup) {
        const bool isSpaced = GetParam();
        // The game is built here and not as a member because its setup depends on the test and on
        // the parameter.
        _game.emplace(isSpaced ? WithAds(std::move(setup),
                                         "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 3")
                               : WithRestlessInterstitials(std::move(setup)));
        GameModeManager::StartMode(GameMode::Settings);
        // One second more than the cooldown of 3 s, so an interstitial is due and just the open
        // windows hold it back.
        _game->RunFor(4);
        return *_game;
    }

    /// Longer than several cooldowns of the spaced interstitials.
    static constexpr float LongStay = 200;

private:
    // Empty until Start is called, which a test must do first.
    std::optional<TestGame> _game;
};

TEST_P(OverTheSettings, TheFinishWindowKeepsInterstitialsAwayUntilItHides) {
    TestGame& game = Start(WithQuest({}, 1));
    AnnounceKills(2);
    AwaitWindow(game, FinishWindow);
    EXPECT_FALSE(IsUp(game, SettingsWindow)) << "the settings give way to it";

    // With an interstitial long due, an ad at any time in these 200 s would mean that the window
    // does not hold it back.
    ASSERT_FALSE(AdComes(game, LongStay));
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(UIFactory::Instance().IsWindowShown());

    TapAt(game, FinishWindow + "/Free");
    game.WatchAd();
    // Exactly one ad was viewed, and its event names the hiding of the window as the cause.
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre(HasSubstr("hide_window")));
}

TEST_P(OverTheSettings, ARewardWindowKeepsInterstitialsAwayWhenTheSettingsCloseBeneathIt) {
    TestGame& game = Start(WithQuest({}, 2));
    AnnounceKills(2);
    AwaitWindow(game, RewardWindow);
    // Unlike the finish window, a reward window leaves the settings open beneath it.
    ASSERT_TRUE(IsUp(game, SettingsWindow));

    // Closing the settings must neither let an ad through nor end the pause, as the reward window
    // is still up.
    GameModeManager::StartPlay();
    EXPECT_FALSE(IsUp(game, SettingsWindow));
    ASSERT_FALSE(AdComes(game, LongStay));
    EXPECT_TRUE(IsPaused());

    TapAt(game, RewardWindow + "/Free");
    game.WatchAd();
    EXPECT_THAT(game.Events("INT_viewed"), ElementsAre(HasSubstr("hide_window")));
    EXPECT_FALSE(IsPaused());
}

// Bool() runs each test with false and with true, and the lambda turns the value into a readable
// suffix.
INSTANTIATE_TEST_SUITE_P(Windows, OverTheSettings, Bool(),
                         [](const auto& test) { return test.param ? "Spaced" : "Unspaced"; });

}  // namespace
}  // namespace game
