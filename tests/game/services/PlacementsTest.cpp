/*
 * Runs each rewarded-video offer through three endings of the video and checks that only a video
 * watched to its end pays. An offer is a row of data: a setup, a function that brings the offer up
 * and takes it, a tally that measures the reward, and the expected analytics parameters. Three
 * builders return rows for buildings, for chests, and for HUD buttons and windows; the rows are
 * joined, crossed with the endings and handed to a single test body. GoogleTest asks for the rows
 * before a test body runs, so whatever needs a running game sits inside the functions of a row and
 * is called later.
 */
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/core/Facade.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/AdsBuffButtonController.h"
#include "game/services/offers/AdsChestController.h"
#include "game/services/offers/RVButton.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

/// One way of getting something for a video.
struct Placement {
    // Becomes part of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    std::string name;
    GameSetup setup;
    // Left empty in rows that go through Offer, which fills it in; the other rows bring their own.
    std::function<void(TestGame&)> takeOffer;

    /// Grows by `reward` when the reward is given.
    std::function<double()> tally;
    double reward;

    /// The parameters of "RV_viewed".
    std::string placement, source, itemId;
    // Kept apart from `reward` because the two can differ: PotionMight adds one buff to the tally
    // but reports 3.
    double value;

    /// The pausing window that the offer is made in, if any.
    std::string window{};
};

enum class Outcome { Watched, ClosedEarly, FailedToDisplay };

// Only the difference between two readings matters to the test, so the count may start anywhere.
double CoinsGained() {
    return Facade::State().StatisticState.CoinsCount;
}

double ActiveBuffs() {
    return static_cast<double>(BuffController::Instance().Buffs().size());
}

const ItemAsset& Coin() {
    return *engine::Resources::Load<ItemAsset>("ItemAssets/Coin");
}

// A fatal assertion leaves only this function, so the caller has to check for it, as the test does
// with ASSERT_NO_FATAL_FAILURE. The button is looked up again after the half second, so the tap
// goes to the one that is up then.
void TapOffer(TestGame& game, const std::string& placement, const std::string& source) {
    ASSERT_TRUE(game.RunUntil([&] { return ShownOffer(placement, source) != nullptr; }));
    game.RunFor(0.5f);
    game.Tap(ShownOffer(placement, source)->Button());
}

/// An offer whose button comes up once `bringUp` has run.
Placement Offer(Placement offer, const std::function<void(TestGame&)>& bringUp) {
    // Copies the two strings into the function, since `offer` is a parameter that is gone by the
    // time the test calls it.
    offer.takeOffer = [bringUp, placement = offer.placement, source = offer.source](TestGame& game) {
        bringUp(game);
        TapOffer(game, placement, source);
    };
    return offer;
}

/// A shipped building, built, with the hero on its pad.
Placement Building(const std::string& id, const std::string& kind, const std::string& placement,
                   const std::string& itemId, std::function<double()> tally) {
    // The doubled braces are fmt's escape for single ones: CloneLab becomes {template:
    // Templates/Buildings/CloneLab, ..., CloneBuffBuilding: {_isBuildByDefault: true}}. The patch
    // empties the asset's show and lock conditions, so that they cannot hold the offer back.
    const GameSetup setup{
        .objects = fmt::format(
            "[{{template: Templates/Buildings/{}, position: [0, 0, 10], {}: {{_isBuildByDefault: true}}}}]", id, kind),
        .overrides = R"({Controllers: {CloneController: {_pathData: {Datas: [
            {Side: Player, _patrolPathDatas: [{PatrolPoints: [/Game/SpawnPoint]}]}]}}}})",
        .patches = {{"Buildings/" + id, "ShowPlaceConditions: []\nLockPlaceCondition: null"}}};
    return Offer({id, setup, {}, std::move(tally), 1, placement, "space", itemId, 0}, [](TestGame& game) {
        game.Step();
        // The building gets no name in the setup, so it is reached as the first child of Test
        // instead of by its path.
        game.MoveHero(game.At("Test").Children().front()->FindChild("Pad")->GetTransform().Position());
    });
}

std::vector<Placement> Buildings() {
    // The cannon and the big vat are measured by statistics instead of buffs; the reward has to
    // raise the counter by exactly one within the half second that the test waits.
    const auto shots = [] { return Facade::State().StatisticState.GunShootCount; };
    const auto bigClones = [] { return Facade::State().StatisticState.SpawnCloneByTriggerCount; };
    // Unlike the other buildings this one is not built yet. Its price of 9 coins comes back in the
    // row as both the reward and the reported value, so a new price has to be changed there too.
    const GameSetup site{
        .objects =
            "[{name: Vat, template: Templates/Buildings/Vat, position: [0, 0, 10], SpawnCloneBuilding: {_asset: "
            "Buildings/FirstVat}}]",
        .overrides = "{Offers: {AdsBuildingPlaceController: {_unlockData: {Default: {MaxLeftToBuildCount: 9}}}}}",
        .patches = {{"Buildings/FirstVat", "Cost: {ItemAsset: ItemAssets/Coin, Count: 9}"}}};

    return {Building("CloneLab", "CloneBuffBuilding", "buyBuff", "CloneRage", ActiveBuffs),
            Building("WeaponRack", "BuffBuilding", "buyBuff", "Blaster", ActiveBuffs),
            Building("DroneDock", "DroneBuilding", "drone", "Drone", ActiveBuffs),
            Building("RobotBay", "RobotBuilding", "robot", "Robot", ActiveBuffs),
            Building("Cannon", "GunBuilding", "cannon", "cannon", shots),
            Building("BigVat", "SpawnCloneByTriggerBuilding", "big_clone", "big_clone", bigClones),
            Offer({"BuildingPlace", site, {}, CoinsGained, 9, "building_place", "space", "FirstVat", 9},
                  [](TestGame& game) { game.MoveHero(game.At("Test/Vat/Place").GetTransform().Position()); })};
}

std::vector<Placement> Chests() {
    // The YAML anchor gives both kinds of chest the same single tier, whose Value of 8 is the
    // reward and the reported value in all four rows.
    const GameSetup setup{.overrides = R"({Offers: {AdsChestController: {
        _gemChestRewardDatas: &tiers [{Condition: AndConditionData, Value: 8}], _passiveIncomeChestRewardDatas: *tiers}}})"};
    std::vector<Placement> chests;
    for (const std::string source : {"space", "ui_source"}) {
        const auto chest = [&](const std::string& placement, const std::string& point, void (*show)()) {
            // The inner function copies `point` and `show` because it runs long after this loop
            // has ended; `show` is a plain function pointer, so the lambdas passed for it cannot
            // capture anything.
            return Offer({placement + "_" + source, setup, {}, CoinsGained, 8, placement, source, placement, 8},
                         [point, show](TestGame& game) {
                             game.MoveHero(game.At("Game/Offers/" + point).GetTransform().Position());
                             game.RunFor(1);
                             show();
                         });
        };
        chests.push_back(chest("gem_ads_chest", "GemChestPoint", [] {
            AdsChestController::Instance().TryShowGemChest({&Coin(), 1});
        }));
        chests.push_back(chest("passive_income_ads_chest", "IncomeChestPoint",
                               [] { AdsChestController::Instance().TryShowPassiveIncomeChest(Coin()); }));
    }
    return chests;
}

std::vector<Placement> HudAndWindows() {
    // This button comes up by itself after its cooldown, so its row has an empty `bringUp` and
    // TapOffer simply waits for it.
    const GameSetup timed{
        .overrides = fmt::format(
            "{{Offers: {{AdsRewardButtonController: {{_cooldown: 1, _rewards: [{{Data: {{Reward: {}}}}}]}}}}}}",
            CoinReward(25))};
    GameSetup buff = WithQuest({}, 2, "AdsBuffButtonDatas: {Datas: [{BuffAsset: BuffAssets/PotionMight}]}");
    buff.patches["BuffAssets/PotionMight"] = "AnalyticsValue: 3";

    // The same two kills serve both quest rows; the number given to WithQuest decides the window,
    // 2 for RewardWindow and 1 for FinishWindow.
    const auto completeMiniQuest = [](TestGame& /*game*/) { AnnounceKills(2); };
    const auto buyPotion = [](TestGame& game) {
        GameModeManager::StartMode(GameMode::Bar);
        TapAt(game, BarWindow + "/Panel/Rows");
    };
    const auto openChestAgain = [](TestGame& game) {
        // Has to be set before the shop opens, so that the chest counts as opened once already and
        // is offered for a video.
        Facade::State().ShopState.ShopChestState.LastOpenTime = Stage::StartTime;
        GameModeManager::StartMode(GameMode::Shop);
        TapAt(game, ShopWindow + "/Panel/View/Chest/Open");
    };
    const std::string miniQuest = "mini_quest_reward";

    return {
        Offer({"RewardButton", timed, {}, CoinsGained, 25, "reward_button", "reward_button", "Coin", 25},
              [](TestGame&) {}),
        Offer({"BuffButton", buff, {}, ActiveBuffs, 1, "buff_button", "buff_button", "PotionMight", 3},
              [](TestGame&) { AdsBuffButtonController::Instance().ShowButton(); }),
        Offer({"RewardWindow", WithQuest({}, 2), {}, CoinsGained, 30, miniQuest, miniQuest, "Step1", 0, RewardWindow},
              completeMiniQuest),
        Offer({"FinishWindow", WithQuest({}, 1), {}, CoinsGained, 30, miniQuest, miniQuest, "Step1", 0, FinishWindow},
              completeMiniQuest),
        {"Potion", {}, buyPotion, ActiveBuffs, 1, "buyPlayerBuff", "player_buff_bar", "PotionMight", 0},
        {"ShopChest", {}, openChestAgain, CoinsGained, 70, "shop_chest", "shop_ui", "Coin", 70}};
}

std::vector<Placement> AllPlacements() {
    std::vector<Placement> all;
    for (const auto& group : {Buildings(), Chests(), HudAndWindows()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Placement; without it a failure would print the raw bytes of the struct.
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

class EveryPlacement : public TestWithParam<std::tuple<Placement, Outcome>> {};

TEST_P(EveryPlacement, PaysOnlyForAWholeVideoAndPausesOnlyBehindAWindow) {
    const auto& [offer, outcome] = GetParam();
    const bool isWatched = outcome == Outcome::Watched;

    // An interstitial is due all along, so a reward that closes a window would be followed by one if it could.
    GameSetup setup = WithEagerInterstitials(offer.setup);
    setup.patches["GeneralSettings"] = "StartItems: []";
    TestGame game(setup);
    // Lets the start of the game settle before the tally is read, so that nothing from those
    // seconds is taken for a reward.
    game.RunFor(3);
    // Set before the offer is taken, because the tap is what asks for the video. In this case
    // neither WatchAd nor SkipAd is called below.
    game.Ads().Rewarded().failsToDisplay = outcome == Outcome::FailedToDisplay;
    const double before = offer.tally();

    ASSERT_NO_FATAL_FAILURE(offer.takeOffer(game));
    ASSERT_EQ(game.log.Count("ShowRewardedVideo for placement: " + offer.placement), 1);
    if (isWatched) game.WatchAd();
    if (outcome == Outcome::ClosedEarly) game.SkipAd();
    game.RunFor(0.5f);

    EXPECT_EQ(offer.tally() - before, isWatched ? offer.reward : 0);
    const std::string event = fmt::format("RV_viewed {{placement: {}, time: 0, source: {}, item_id: {}, value: {}}}",
                                          offer.placement, offer.source, offer.itemId, offer.value);
    // The parentheses pick the constructor that takes a count and a value: one copy of the event
    // when watched, an empty list otherwise.
    EXPECT_EQ(game.Events("RV_viewed"), std::vector(isWatched ? 1 : 0, event));

    // Without a reward the window stays up and keeps the game paused, so the player can still
    // choose; a paid reward closes it. Offers without a window must never leave the game paused.
    const bool staysOpen = !offer.window.empty() && !isWatched;
    EXPECT_EQ(IsUp(game, RewardWindow) || IsUp(game, FinishWindow), staysOpen);
    EXPECT_EQ(IsPaused(), staysOpen);
    // Whatever the ending, no ad is left on screen, the remembered place is cleared and the next
    // video is ready.
    EXPECT_EQ(game.Ads().Card(), nullptr);
    EXPECT_EQ(AdsController::GetAdsData().Place, "");
    EXPECT_TRUE(AdsRewardedLogic::IsRewardedVideoReady());
}

// 7 building, 4 chest and 6 HUD rows times 3 endings make 51 tests.
INSTANTIATE_TEST_SUITE_P(Rewarded, EveryPlacement,
                         Combine(ValuesIn(AllPlacements()),
                                 Values(Outcome::Watched, Outcome::ClosedEarly, Outcome::FailedToDisplay)),
                         [](const auto& test) {
                             return std::get<0>(test.param).name + engine::NameOf(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace game
