/*
 * Boots a complete game in a TestGame for each case and follows it from the loading scene, past
 * the consent question, to a running map with its windows, fades, sounds and late initialisers.
 * The tests drive the game through static managers and read back the shared Facade state, so a
 * TestGame has to be alive before any of them is used. Game time moves forward by Step, RunFor and
 * AwaitMap, which makes the durations given to them part of what is checked. Scenes and assets are
 * replaced by short inline texts where a case needs special content, and expected errors are taken
 * out of the log and compared.
 */
#include <chrono>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Mistakes.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/bootstrap/AudioController.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/bootstrap/PostInitManager.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/FadeBackgroundUI.h"
#include "game/framework/maps/InterstitialAdsTimerUI.h"
#include "game/framework/maps/MapAssetManager.h"
#include "game/framework/maps/MapProgressManager.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/framework/maps/UIFade.h"
#include "game/framework/startup/IPUtils.h"
#include "game/framework/startup/LoadingManager.h"
#include "support/LoopbackServer.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using support::LoopbackServer;
using support::TestGame;
using testing::ElementsAre;

// Keeps the game in the loading scene, so that a test can watch the consent question itself
// instead of the map behind it. The url goes between single quotes, so an empty one still reaches
// the settings as an empty string.
support::GameSetup LookingUpAt(const std::string& url) {
    return {.patches = {{"PlatformSettings", "CountryLookupUrl: '" + url + "'"}}, .staysInLoading = true};
}

bool IsAskingForConsent(const TestGame& game) {
    return game.At("Screen/Consent").IsActive();
}

const std::vector<std::string>& LoadedScenes() {
    return engine::World::Current().LoadedScenes();
}

TEST(Consent, IsAskedOnceAndThenTheShippedGameStartsFromItsSave) {
    TestGame game({.isShipped = true, .staysInLoading = true});
    // Remembered before consent is given, so that the count after the restart can be compared with
    // what the first start handed out.
    const double startCoins = InventoryManager::GetItemCount("Coin");
    EXPECT_GT(startCoins, 0);
    // The window comes up with a delay: it is absent after 0.6 seconds and present at 3.6. Tests
    // that look for it sooner run for 0.8 seconds, so changing the delay affects them too.
    game.RunFor(0.6f);
    EXPECT_FALSE(IsAskingForConsent(game));
    game.RunFor(3);
    EXPECT_TRUE(IsAskingForConsent(game));
    EXPECT_EQ(game.log.Count("IsGDPRCountry error"), 0) << "offline, no request is made";

    game.Tap(game.Get<engine::Button>("Screen/Consent/Accept"));
    game.AwaitMap();
    // ElementsAre also checks the order: the arena is loaded first and the map second. Only the
    // start of the arena's name is fixed here, because the shipped content decides which arena it
    // is.
    EXPECT_THAT(LoadedScenes(), ElementsAre(testing::StartsWith("Arena"), "Base"));

    game.Restart();
    game.AwaitMap();
    // The saved scene is the map, not the arena it is played in.
    EXPECT_EQ(Facade::State().MapSwitchState.CurrentScene, "Base");
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), startCoins);
}

TEST(Consent, IsNeededUnlessTheLookupNamesACountryOutsideTheList) {
    // A reply frees the player from the question only if it has status 200 and is a JSON object
    // whose country is a string missing from the list. The comparison respects case, so "de"
    // counts as outside although "DE" is inside. A null country asks for consent without a
    // warning, while a reply that cannot be used at all asks and logs one.
    struct Case {
        std::string reply;
        bool isNeeded;
        int warnings;
    };
    for (const Case& lookup : {
             // The last case is 16 characters of valid JSON followed by 70,000 spaces. JSON allows
             // trailing blanks, so it is the length alone that gets this reply refused.
             Case{LoopbackServer::Reply(200, R"({"ip":"::1","country":"DE"})"), true, 0},
             Case{LoopbackServer::Reply(200, R"({"country":"US"})"), false, 0},
             Case{LoopbackServer::Reply(200, R"({"country":"de"})"), false, 0},
             Case{LoopbackServer::Reply(200, R"({"country":null})"), true, 0},
             Case{LoopbackServer::Reply(200, "<html>"), true, 1},
             Case{LoopbackServer::Reply(200, R"(["US"])"), true, 1},
             Case{LoopbackServer::Reply(200, R"("US")"), true, 1},
             Case{LoopbackServer::Reply(503, R"({"country":"US"})"), true, 1},
             Case{LoopbackServer::Reply(200, R"({"country":"US"})" + std::string(70'000, ' ')), true, 1},
         }) {
        // Cut to 120 characters, or a failure in the oversized case would print all 70,000 spaces.
        SCOPED_TRACE(lookup.reply.substr(0, 120));
        // Declared before the game, so it is destroyed after it and can answer for as long as the
        // game runs.
        const LoopbackServer server(lookup.reply);
        TestGame game(LookingUpAt(server.Url()));
        game.device.isOnline = true;
        game.RunFor(0.8f);
        EXPECT_EQ(IsAskingForConsent(game), lookup.isNeeded);
        // When no consent is needed, acceptance is recorded without a window or a tap; otherwise
        // it stays false until the player answers.
        EXPECT_EQ(Facade::State().GeneralState.IsGDPRAccepted, !lookup.isNeeded);
        EXPECT_EQ(game.log.Count("IsGDPRCountry error = "), lookup.warnings);
    }
}

TEST(Consent, ASilentServiceIsGivenUpAfterThreeSecondsAndAnUnsetOneAtOnce) {
    const LoopbackServer silent("");
    for (const std::string& url : {silent.Url(), std::string()}) {
        TestGame game(LookingUpAt(url));
        game.device.isOnline = true;
        // The lookup is called directly and blocks until it has a result, so real time is measured
        // here rather than game time. A steady clock does not jump when the system time is
        // changed.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(IPUtils::IsGDPRCountry());
        // The limit of 2 seconds lies below the three second timeout, so an unset address that
        // waited for it would fail. The limit of 6 leaves a slow machine some room beyond the
        // timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(url.empty() ? 2 : 6));
        EXPECT_EQ(game.log.Count("IsGDPRCountry error = "), 1);
    }
}

TEST(Consent, TakesARedirectForNoAnswer) {
    // This server would clear the player with "US". Were the redirect followed, no window would
    // appear, so the expectations below can tell the two behaviours apart.
    const LoopbackServer outside(LoopbackServer::Reply(200, R"({"country":"US"})"));
    const LoopbackServer moved(
        fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n"
                    "Connection: close\r\n\r\n",
                    outside.Url()));
    TestGame game(LookingUpAt(moved.Url()));
    game.device.isOnline = true;
    game.RunFor(0.8f);
    EXPECT_TRUE(IsAskingForConsent(game));
    EXPECT_EQ(game.log.Count("IsGDPRCountry error = HTTP status 302"), 1);
}

TEST(Consent, AnHttpsAddressIsAskedOverTls) {
    // A plain server cannot answer the greeting of a secure connection, so the request fails in its handshake.
    const LoopbackServer plain(LoopbackServer::Reply(200, R"({"country":"US"})"));
    std::string url = plain.Url();
    // Only the first four characters are replaced, so host and port still lead to the plain
    // server.
    url.replace(0, std::string_view("http").size(), "https");
    TestGame game(LookingUpAt(url));
    game.device.isOnline = true;
    // The reply waiting on the server names "US", which would give false, so true shows that it
    // was never read.
    EXPECT_TRUE(IPUtils::IsGDPRCountry());
    EXPECT_EQ(game.log.Count("IsGDPRCountry error = SSL"), 1);
}

TEST(Consent, IsRecordedWithAnErrorWhenTheSceneHasNoWindow) {
    // The scene holds the loading script and nothing else. With no window to tap, the game has to
    // accept by itself, or AwaitMap would never see a map.
    TestGame game(
        {.content = {{"Scenes/Loading", "objects: [{name: Loading, LoadingScript: {}}]"}}, .staysInLoading = true});
    game.AwaitMap();
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("GdprWindowUi is null!!!"));
    EXPECT_TRUE(Facade::State().GeneralState.IsGDPRAccepted);
}

TEST(Loading, EnteredAgainStartsNothingASecondTime) {
    TestGame game;
    engine::World::Current().LoadScene("Loading");
    game.RunFor(3);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Loading"));
    // The one activation comes from the first start, since TestGame has already passed through the
    // loading scene when its constructor returns.
    EXPECT_EQ(game.log.Count("social service: app activated"), 1);
}

TEST(Maps, ASavedMapThatNoLongerExistsGivesWayToTheDefault) {
    TestGame game({.save = R"({"MapSwitchState":{"CurrentScene":"../Gone"}})"});
    // With an argument TakeErrors gives the number of matching errors, without one it gives the
    // errors themselves. Taken errors leave the log, so a later call sees only new ones.
    EXPECT_EQ(game.log.TakeErrors("../Gone"), 1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestArena", "Base"));
}

TEST(Maps, TheDummyInitializersStartTheSavedMapWithoutTheLoadingScript) {
    const std::string scene = "objects: [{name: Start, DummyGameStateInitializer: {}, DummyMapManagerInitializer: {}}]";
    TestGame game({.content = {{"Scenes/Loading", scene}}, .staysInLoading = true});
    game.AwaitMap();
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestArena", "Base"));
    EXPECT_EQ(Facade::State().MapSwitchState.CurrentScene, "Base");
}

TEST(Maps, ASwitchHappensBehindTheFadeWhichWaitsWhileTheGameIsPaused) {
    TestGame game;
    // A new map starts fully covered. The curtain clears within 1.1 seconds and is then disabled,
    // not merely transparent.
    const auto& curtain = game.Get<engine::Image>(UIFade::Instance()->Owner().Name());
    EXPECT_EQ(curtain.Alpha(), 1);
    game.RunFor(1.1f);
    EXPECT_FALSE(curtain.IsEnabled());

    // The reference turns false once the object is destroyed, which shows exactly when the old
    // scene goes.
    const engine::Ref<engine::Object> oldScene = game.At("Game");
    LoadingManager::StopGame();
    game.Step();
    MapSwitchManager::Reload();
    // Two seconds would be enough for a whole fade, so an alpha still at 0 means that the pause
    // holds the switch back.
    game.RunFor(2);
    EXPECT_EQ(curtain.Alpha(), 0);

    LoadingManager::ResumeGame();
    game.RunFor(0.5f);
    // Half a second into a fade of about one second gives 0.5, and the tolerance covers a few
    // frames. The old scene must still exist here, because the screen is only half covered.
    EXPECT_NEAR(curtain.Alpha(), 0.5, 0.05);
    EXPECT_TRUE(oldScene);
    game.AwaitMap();
    EXPECT_FALSE(oldScene);
}

TEST(Maps, EverySwitchStartedDuringAFadeLoadsOnceTheScreenIsCovered) {
    TestGame game;
    game.RunFor(1.1f);
    int started = 0;
    // The subscription is kept in a variable for the length of the test. The lambda writes to
    // started by reference, so started has to be declared first in order to outlive it.
    const engine::Subscription count = MapProgressManager::OnMapStarted.Subscribe([&] { ++started; });
    MapSwitchManager::StartLoadScene("Base", true);
    game.Step();
    MapSwitchManager::StartLoadScene("Base", true);
    game.AwaitMap();
    // Runs longer than one more fade, so that a load still on its way would be counted as well.
    // Both requests start a map, yet only one set of scenes and one GameController may remain.
    game.RunFor(1.2f);
    EXPECT_EQ(started, 2);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestArena", "Base"));
    EXPECT_EQ(engine::World::Current().FindAll<GameController>().size(), 1);
}

TEST(Maps, WithoutTheFadeCanvasASwitchLoadsAtOnce) {
    // The canvas is replaced by one without a UIFade, so looking that component up fails and is
    // logged.
    TestGame game({.content = {{"FadeCanvas", "Canvas: {}"}}});
    EXPECT_EQ(game.log.TakeErrors("Not found mapAssetDB by path = FadeCanvas"), 1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestArena", "Base"));

    const engine::Ref<engine::Object> oldScene = game.At("Game");
    MapSwitchManager::Reload();
    // Checked before any frame has passed: the new map's progress begins within the call to
    // Reload, while the old scene is gone after the next step.
    EXPECT_EQ(MapProgressManager::CurrentMapProgressType(), MapProgressType::Play);
    game.Step();
    EXPECT_FALSE(oldScene);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestArena", "Base"));
    EXPECT_EQ(game.log.TakeErrors("Not found mapAssetDB by path = FadeCanvas"), 1)
        << "it is looked for at every switch";
}

TEST(Maps, ACampaignWithoutQuestsLoadsNoMapAndSaysWhy) {
    // The arena is chosen through the quests, so with an empty list there is nothing to load the
    // map on. The request is dropped with an error and the loading scene stays.
    TestGame game(
        {.content = {{"QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: []}"}}, .staysInLoading = true});
    MapSwitchManager::StartLoadScene("Base", false);
    game.Step();
    EXPECT_EQ(game.log.TakeErrors("There is no quest, and so no arena to load Base on"), 1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Loading"));
}

TEST(Maps, AfterTheLastWithNoMapToBeginANewCycleTheMapStays) {
    // Base is the only map and no StartAssetForNewCycle is given, so nothing can follow it. The
    // 1.5 seconds below outlast a fade, so a switch started by mistake would show.
    TestGame game({.content = {{"MapAssetDB", R"({kind: MapAssetDB, LoadingSceneName: Loading, DefaultSceneName: Base,
                                                  MapAssets: [{SceneName: Base}]})"}}});
    MapSwitchManager::LoadNextMap();
    game.RunFor(1.5f);
    EXPECT_EQ(game.log.TakeErrors("The list of maps has none to follow Base"), 1);
    EXPECT_EQ(MapSwitchManager::MapSwitchName(), "Base");
}

TEST(Maps, TheNextOneFollowsTheListAndThenStartsTheNewCycle) {
    TestGame game({.content = {{"Three", R"({kind: MapAssetDB, LoadingSceneName: L, DefaultSceneName: A,
                                    StartAssetForNewCycle: {SceneName: B}, MapAssets: [{SceneName: A}, {SceneName: B}, {SceneName: C}]})"},
                               {"None", "{kind: MapAssetDB, LoadingSceneName: L, DefaultSceneName: A}"},
                               {"Gap", R"({kind: MapAssetDB, LoadingSceneName: L, DefaultSceneName: A,
                                    StartAssetForNewCycle: {SceneName: B}, MapAssets: [null, {SceneName: A}]})"}},
                   .staysInLoading = true});
    const MapAssetDB& maps = *MapAssetManager::LoadResource<MapAssetDB>("Three");
    // B is followed by C. C is the last, so the cycle asset B comes next rather than A, the first
    // in the list. A name that is not listed starts the list from A.
    EXPECT_EQ(maps.GetNextMapAsset("B")->SceneName, "C");
    EXPECT_EQ(maps.GetNextMapAsset("C")->SceneName, "B");
    EXPECT_EQ(maps.GetNextMapAsset("Unknown")->SceneName, "A");

    // An empty entry, which the content check reports, is passed over.
    const MapAssetDB& gap = *MapAssetManager::LoadResource<MapAssetDB>("Gap");
    EXPECT_EQ(gap.GetMapAsset("A")->SceneName, "A");
    // A is the last entry, so the cycle asset follows. B is returned although it is not in
    // MapAssets itself.
    EXPECT_EQ(gap.GetNextMapAsset("A")->SceneName, "B");
    EXPECT_EQ(gap.GetNextMapAsset("Unknown")->SceneName, "A") << "the first map that is there begins the list";
    engine::Mistakes mistakes;
    gap.Check(mistakes);
    // Taking all errors here also empties the log, so that the exact list at the end holds only
    // what the next three calls report.
    EXPECT_THAT(game.log.TakeErrors(), testing::Contains(testing::HasSubstr("MapAssets has an empty entry")));

    // With neither maps nor a cycle asset the result is null, so callers have to check it.
    EXPECT_EQ(MapAssetManager::LoadResource<MapAssetDB>("None")->GetNextMapAsset("A"), nullptr);
    EXPECT_FALSE(MapAssetManager::LoadResource<UIFade>("Missing"));
    // The game is still in the loading scene, where there is no map in progress to finish.
    MapProgressManager::TryFinishMap();
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre(testing::HasSubstr("none to follow A"), "Not found mapAssetDB by path = Missing",
                            testing::HasSubstr("cannot be finished")));
}

class MapWindows : public testing::Test {
protected:
    // Gives the names in the order in which the scene lists its objects: Lose, Win, Reload, Sure.
    // The expectations rely on that order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& window : game.At("Test").Children()) {
            if (window->IsActive()) names.push_back(window->Name());
        }
        return names;
    }

    // The path is relative to the Test object, so "Sure/No" presses the button at Test/Sure/No.
    void Click(const std::string& path) const { game.Get<engine::Button>("Test/" + path).Click(); }

    // Google Test builds the fixture anew for each test, so shots and windows never carry over.
    // The map is won at one shot and lost at two; the null entry among the lose conditions must be
    // passed over without deciding anything. Base is also the cycle asset, so the map after Base
    // is Base again.
    TestGame game{{
        .objects = R"([
            {name: Lose, Button: {}, LoseMapUI: {_button: .}},
            {name: Win, Button: {}, WinMapUI: {_button: .}},
            {name: Reload, Button: {}, ReloadMapButtonUI: {_button: ., _windowUI: ../Sure}},
            {name: Sure, ReloadAreSureWindowUI: {_yesButton: Yes, _noButton: No},
             children: [{name: Yes, Button: {}}, {name: No, Button: {}}]}])",
        .content = {{"MapAssetDB", R"(
            kind: MapAssetDB
            LoadingSceneName: Loading
            DefaultSceneName: Base
            StartAssetForNewCycle: {SceneName: Base}
            MapAssets:
              - SceneName: Base
                WinConditions: [{kind: ReachedGunShootCountConditionData, _count: 1}]
                LoseConditions: [null, {kind: ReachedGunShootCountConditionData, _count: 2}])"}},
    }};
};

TEST_F(MapWindows, FollowTheMapFromPlayToItsWinOrLossAndIntoTheNextLoad) {
    // A reference into the shared state, so assigning to it changes what the win and lose
    // conditions read.
    double& shots = Facade::State().StatisticState.GunShootCount;
    MapProgressManager::TryFinishMap();
    // With no shots neither condition is met, so the attempt to finish changes nothing.
    EXPECT_THAT(Shown(), ElementsAre("Reload"));

    shots = 1;
    MapProgressManager::TryFinishMap();
    // Two shots meet the lose condition, but the map has already been won with one.
    shots = 2;
    MapProgressManager::TryFinishMap();
    EXPECT_THAT(Shown(), ElementsAre("Win")) << "a finished map stays as it ended";

    Click("Win");
    game.AwaitMap();
    // Loading the map does not reset the count. It is still 2, which meets both conditions at
    // once.
    MapProgressManager::TryFinishMap();
    EXPECT_THAT(Shown(), ElementsAre("Lose")) << "losing comes first";

    Click("Lose");
    game.AwaitMap();
    // The count still meets both conditions, but the windows change only when TryFinishMap is
    // called, and the new map has not been judged yet.
    EXPECT_THAT(Shown(), ElementsAre("Reload"));
}

TEST_F(MapWindows, ReloadingAsksFirst) {
    Click("Reload");
    EXPECT_THAT(Shown(), ElementsAre("Reload", "Sure"));
    Click("Sure/No");
    EXPECT_THAT(Shown(), ElementsAre("Reload"));

    Click("Reload");
    Click("Sure/Yes");
    game.AwaitMap();
    EXPECT_THAT(Shown(), ElementsAre("Reload"));
}

TEST(Fades, TheDimmerRunsWhileTheGameIsPaused) {
    TestGame game(
        {.objects = "[{name: Dim, Image: {}, FadeBackgroundUI: {_image: ., _fadeTime: 0.5, _toAlpha: 0.8}}]"});
    auto& dimmer = game.Get<FadeBackgroundUI>("Test");
    const auto& image = game.Get<engine::Image>("Test");
    LoadingManager::StopGame();

    dimmer.StartFadeIn();
    game.Step(15);
    // At 60 steps a second, 15 steps are 0.25 seconds, half of the fade time, and so half of the
    // target 0.8.
    EXPECT_NEAR(image.Alpha(), 0.4, 0.01);
    // The fade needs 30 steps, and one more makes up for rounding. After that the alpha must equal
    // the target exactly, not just come near it.
    game.Step(16);
    EXPECT_EQ(image.Alpha(), 0.8f);

    dimmer.StartFadeOut();
    game.Step(31);
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_FALSE(image.IsEnabled());
}

TEST(Fades, TheInterstitialCountdownIsFoundThoughHiddenAndCountsWholeSeconds) {
    TestGame game;
    InterstitialAdsTimerUI& timer = InterstitialAdsTimerUI::Instance();
    // Only labels on active objects count, so the right digit on a hidden label does not pass.
    const auto shows = [&](const std::string& digit) {
        return std::ranges::any_of(timer.Owner().FindAllInChildren<engine::Text>(), [&](const engine::Text* text) {
            return text->Owner().IsActive() && text->GetText() == digit;
        });
    };
    EXPECT_FALSE(timer.Owner().IsActive());
    timer.Show(2);
    // The digits agree with the whole seconds left plus one: exactly 2 shows "3", just under 2
    // shows "2" after a single step, and just under 1 shows "1" a second later.
    EXPECT_TRUE(shows("3"));
    game.Step();
    EXPECT_TRUE(shows("2"));
    game.RunFor(1);
    EXPECT_TRUE(shows("1"));
}

TEST(Fades, AnInterstitialCountdownMadeInASceneWithoutOneCountsWithoutALabel) {
    TestGame game({.staysInLoading = true});
    // The loading scene has no countdown, so Instance has to make one. It has no text to write to,
    // and showing, counting and hiding must work regardless.
    InterstitialAdsTimerUI& timer = InterstitialAdsTimerUI::Instance();
    timer.Show(2);
    game.Step();
    EXPECT_TRUE(timer.Owner().IsActive());
    timer.Hide();
    EXPECT_FALSE(timer.Owner().IsActive());
}

// Counts its initialisations and can register another object from inside Init, so the manager's
// waiting list is changed while it is being worked through. Being Tracked lets references notice
// when it is destroyed.
struct Latecomer final : engine::Tracked, IPostInit {
    void Init() override {
        ++inits;
        if (next) PostInitManager::TryInit(next);
    }

    int inits = 0;
    engine::Ref<IPostInit> next;
};

TEST(Bootstrap, InitialisesThoseWhoWaitedAndStillExistAndLaterOnesAtOnce) {
    // Consent is already in the save, so the game goes on to the map without a tap.
    TestGame game({.save = R"({"GeneralState":{"IsGDPRAccepted":true}})", .staysInLoading = true});
    Latecomer first;
    Latecomer second;
    first.next = second;
    // The temporary is destroyed at the end of this statement, while it is still waiting. The
    // manager must skip it when the map arrives instead of calling a dead object.
    PostInitManager::TryInit(*std::make_unique<Latecomer>());
    PostInitManager::TryInit(first);
    EXPECT_EQ(first.inits, 0);
    game.AwaitMap();
    EXPECT_EQ(first.inits, 1);
    // The second was never registered by the test itself; it was reached through the first one's
    // Init.
    EXPECT_EQ(second.inits, 1);

    engine::World::Current().LoadScene("Loading");
    game.Step();
    PostInitManager::TryInit(second);
    EXPECT_EQ(second.inits, 1) << "without a game scene it waits again";
    game.ReloadMap();
    // Those already served are no longer waiting. If the first were run again, it would also
    // register the second again and raise both counts.
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 2);
}

TEST(Bootstrap, PlaysOnlyWhatThePlayerHasNotSwitchedOff) {
    TestGame game;
    // Fetched anew at every call, because reloading the map replaces the scene's objects and a
    // kept source could belong to the old one.
    const auto ambient = [] { return AudioController::Instance().AmbientAudio().AudioSource; };
    EXPECT_TRUE(ambient()->IsPlaying());

    Facade::State().SettingsState = {{}, false, false};
    game.ReloadMap();
    // The type decides whether the settings are asked: Sound is held back while switched off,
    // whereas None starts whatever the settings say.
    AudioController::Instance().TryStartSound({ambient(), AudioSourceType::Sound});
    EXPECT_FALSE(ambient()->IsPlaying());
    AudioController::Instance().TryStartSound({ambient(), AudioSourceType::None});
    EXPECT_TRUE(ambient()->IsPlaying());
}

TEST(Bootstrap, AsksForARatingOncePerSavedState) {
    TestGame game({.overrides = R"({Controllers: {RateUsController: {_showRateUsDelay: 1,
                                   _showCondition: {kind: ReachedGunShootCountConditionData, _count: 1}}}})"});
    EXPECT_TRUE(game.Events("rate_us").empty());
    Facade::State().StatisticState.GunShootCount = 1;
    // Meeting the condition only starts the delay of one second, so no dialog may be logged yet.
    ConditionManager::UpdateCondition();
    EXPECT_EQ(game.log.Count("Rate dialog shown"), 0);
    game.RunFor(1.1f);

    game.Restart();
    // Gives the restarted game longer than the delay, so that a repeated request would have time
    // to appear.
    game.RunFor(1.1f);
    EXPECT_THAT(game.Events("rate_us"), ElementsAre("rate_us {triggered: Condition}"));
    EXPECT_EQ(game.log.Count("Rate dialog shown"), 1);
}

}  // namespace

}  // namespace game
