/*
 * Checks when the video offers come, what they show and what they grant. A test shortens an
 * offer's times or sets its rewards through overrides, brings about its occasion, and then looks
 * for a shown RVButton by its placement. Taking an offer means tapping that button and watching
 * the ad, after which coins, events and counters tell the result. The offer controllers are
 * reached through their Instance, so the game must exist before they are used. The waits are
 * chosen just before and after the configured times, and changing one of them means recalculating
 * the others.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/content/Resources.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/ItemInstance.h"
#include "game/economy/places/BuildingPlace.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/offers/AdsBuffButtonController.h"
#include "game/services/offers/AdsChestController.h"
#include "game/services/offers/RVButton.h"
#include "support/game/Screens.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

// A condition that stays unmet, as no test here comes near 100000 seconds of play.
constexpr std::string_view Never = "{kind: TotalTimeInGameConditionData, _time: 100000}";

/// Keeps interstitials out of a test that runs for long.
GameSetup WithOffers(GameSetup setup) {
    return WithAds(std::move(setup), "StartCooldownInterstitialAds: 100000");
}

// The extra frame comes first, so even a wait of 0 gives a request or a change of mode time to
// take effect. Only the state at the end counts: an offer that came and went during the wait
// yields false.
bool IsOfferedAfter(TestGame& game, float seconds, std::string_view placement) {
    game.Step();
    game.RunFor(seconds);
    return ShownOffer(placement) != nullptr;
}

// Strips the rich text markup so that tests compare only the visible characters. The child and its
// text must exist, because the result of the search is used without a check.
std::string TextOf(const RVButton& button, std::string_view child) {
    return engine::RichText::Plain(button.Owner().FindChild(child)->Find<engine::Text>()->GetText());
}

/// A vat that costs 3 coins, and an offer for what is left when that is 2 or less. The hero starts with nothing.
GameSetup VatForThreeCoins() {
    return WithOffers(
        {.objects = "[{name: Vat, template: Templates/Buildings/Vat, position: [0, 0, 10], SpawnCloneBuilding: "
                    "{_asset: Buildings/FirstVat}}]",
         .overrides = "{Offers: {AdsBuildingPlaceController: {_unlockData: {Default: {MaxLeftToBuildCount: 2}}}}}",
         .patches = {{"Buildings/FirstVat", "Cost: {ItemAsset: ItemAssets/Coin, Count: 3}"},
                     {"GeneralSettings", "StartItems: []"}}});
}

TEST(BuildingPlaceOffer, ComesWhenLittleIsOwedAndTheHeroStandsThereWithNothing) {
    TestGame game(VatForThreeCoins());
    const engine::Vec3 place = game.At("Test/Vat/Place").GetTransform().Position();
    game.MoveHero(place);
    // All 3 coins are still owed here, more than the limit of 2, so standing at the place is not
    // enough. The single coin below is paid in and brings the rest down to 2.
    EXPECT_FALSE(IsOfferedAfter(game, 3, "building_place"));

    InventoryManager::AddToItem("Coin", 1);
    ASSERT_TRUE(IsOfferedAfter(game, 1, "building_place"));
    const RVButton& button = *ShownOffer("building_place");
    EXPECT_EQ(TextOf(button, "Amount"), "2");

    game.MoveHero({0, 0, 0});
    EXPECT_FALSE(IsOfferedAfter(game, 0, "building_place"));
    // The click goes straight to the button and not through the input, so the lock has to be in
    // the button itself. The reference to the button stays in use although the offer is being
    // hidden.
    button.Button().Click();
    EXPECT_FALSE(IsPaused()) << "a button on its way out is locked";

    game.MoveHero(place);
    EXPECT_TRUE(IsOfferedAfter(game, 1, "building_place"));
    EXPECT_THAT(game.Events("RV_impression {placement: building_place"),
                ElementsAre(EndsWith("item_id: FirstVat, value: 3}"), EndsWith("item_id: FirstVat, value: 2}")))
        << "the first offer came while the coin was on its way";
}

TEST(BuildingPlaceOffer, OffersAndGrantsThePriceAsShownWhileAPaymentIsInTheAir) {
    TestGame game(VatForThreeCoins());
    const BuildingPlace& place = game.Get<BuildingPlace>();
    game.MoveHero(place.GetTransform().Position());
    game.RunFor(3);
    InventoryManager::AddToItem("Coin", 1);
    // Goes frame by frame to catch the offer the moment it appears, while the coin is still
    // flying. A fixed wait of a second would miss this state, as the place would then show 2.
    for (int frame = 0; frame < 60 && ShownOffer("building_place") == nullptr; ++frame) game.Step();

    const RVButton* button = ShownOffer("building_place");
    ASSERT_NE(button, nullptr);
    // The two values differ during the flight: the amount owed has already dropped to 2, while the
    // item still counts 3. The offer uses the second for its text, its event and its reward.
    ASSERT_EQ(place.LeftToBuildValue(), 2) << "the coin is paid";
    ASSERT_EQ(place.LeftToBuildItem().Count, 3) << "and still on its way";
    EXPECT_EQ(TextOf(*button, "Amount"), "3");
    game.Tap(button->Button());
    game.WatchAd();
    EXPECT_THAT(game.Events("RV_viewed {placement: building_place"), ElementsAre(EndsWith("value: 3}")));
    // The 4 coins are the one added at the start and the 3 granted by the video.
    EXPECT_EQ(Facade::State().StatisticState.CoinsCount, 4);
}

TEST(RewardOffer, ComesAndGoesByItsTimersAndOnlyInModePlay) {
    // The first reward has a weight of 1000 but a condition that is never met, and the second
    // gives 25 coins. That 25 is shown proves that rewards which are not ready are left out before
    // the weights count.
    TestGame game(WithOffers(
        {.overrides = fmt::format(R"({{Offers: {{AdsRewardButtonController: {{_cooldown: 2, _lifeTimeButton: 6,
        _rewards: [{{_weight: 1000, Data: {{Condition: {}, Reward: {}}}}}, {{Data: {{Reward: {}}}}}]}}}}}})",
                                  Never, CoinReward(1), CoinReward(25))}));
    EXPECT_FALSE(IsOfferedAfter(game, 1.8f, "reward_button"));
    ASSERT_TRUE(IsOfferedAfter(game, 3.2f, "reward_button"));
    const RVButton& button = *ShownOffer("reward_button");
    EXPECT_EQ(TextOf(button, "Key/Text"), "25");
    // The offer comes at 2 seconds and is looked at after 1.8 and 3.2, which makes 5. Of its 6
    // seconds, 3 are left, so the bar stands at one half.
    EXPECT_NEAR(button.Owner().FindChild("Time/Fill")->Find<engine::Image>()->FillAmount(), 0.5, 0.02);

    GameModeManager::StartMode(GameMode::Bar);
    EXPECT_FALSE(IsOfferedAfter(game, 0, "reward_button"));
    GameModeManager::StartPlay();
    // Leaving the bar shows the same offer again, and its time has not started anew: after 5.5 of
    // its 6 seconds it is still there, and 1 second later it is gone. The cooldown of 2 then
    // brings the next one within the following wait. That makes two impressions, since the return
    // from the bar does not count as one.
    EXPECT_TRUE(IsOfferedAfter(game, 2.5f, "reward_button"));
    EXPECT_FALSE(IsOfferedAfter(game, 1, "reward_button"));
    EXPECT_TRUE(IsOfferedAfter(game, 2, "reward_button"));
    EXPECT_THAT(game.Events("RV_impression"), SizeIs(2));

    game.Tap(button.Button());
    game.WatchAd();
    // Taking the offer starts the cooldown of 2 seconds again, so after 1.5 there is no new one.
    EXPECT_FALSE(IsOfferedAfter(game, 1.5f, "reward_button"));
}

TEST(RewardOffer, AVideoThatEndsAfterItsSceneGrantsNothing) {
    TestGame game(WithOffers(
        {.overrides = fmt::format("{{Offers: {{AdsRewardButtonController: {{_cooldown: 1, _rewards: [{{Data: {{Reward: "
                                  "{}}}}}]}}}}}}",
                                  CoinReward(25))}));
    ASSERT_TRUE(IsOfferedAfter(game, 1.5f, "reward_button"));
    const double coins = Coins();
    bool isMapLoaded = false;
    const engine::Subscription watch =
        engine::World::Current().OnSceneLoaded.Subscribe([&](auto&) { isMapLoaded = true; });

    // The map is loaded anew at the end of the frame in which the offer is taken, before the video ends.
    MapSwitchManager::StartLoadScene(MapSwitchManager::MapSwitchName(), /*isUseFade=*/false);
    game.Tap(ShownOffer("reward_button")->Button());
    // Without this check the test could pass with the old map still loaded, and the unchanged
    // coins would then say nothing about a lost scene.
    ASSERT_TRUE(isMapLoaded);
    game.WatchAd();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Facade::State().StatisticState.RewardedAdsCounter, 1) << "the video itself counts";
    EXPECT_FALSE(IsPaused());
}

TEST(RewardOffer, NeverComesForARewardThatIsNotReadyOrIsEmpty) {
    // The second case leaves the reward data empty. The 5 seconds cover several cooldowns of 1
    // second, so the offer has had more than one chance to come.
    for (const std::string& offer : {fmt::format("Condition: {}, Reward: {}", Never, CoinReward(1)), std::string()}) {
        TestGame game(
            WithOffers({.overrides = "{Offers: {AdsRewardButtonController: {_cooldown: 1, _rewards: [{Data: {" + offer +
                                     "}}]}}}"}));
        EXPECT_FALSE(IsOfferedAfter(game, 5, "reward_button")) << offer;
    }
}

class ChestsTest : public Test {
protected:
    static GameSetup ChestSetup() {
        // Both chests share one list of tiers through the YAML anchor. The first tier waits for
        // the tutorial sequence Done, the second is never ready, and the third has an empty
        // condition and is ready from the start. Ready tiers count only up to the first that is
        // not, so the 7 is never offered behind the blocked 6.
        return WithOffers({.overrides = fmt::format(R"({{Offers: {{AdsChestController: {{
            _lifeTimeGemChest: 2, _cooldawnGemChest: 3, _cooldawnPassiveIncomeChest: 3,
            _gemChestRewardDatas: &tiers [
                {{Condition: {{kind: TutorialSequenceCompletedConditionData, _tutorialSequenceName: Done}}, Value: 5}},
                {{Condition: {}, Value: 6}}, {{Condition: AndConditionData, Value: 7}}],
            _passiveIncomeChestRewardDatas: *tiers}}}}}})",
                                                    Never)});
    }

    static void UnlockFirstTier() { Facade::State().TutorialState.CompletedTutorialSequenceNames.emplace_back("Done"); }

    bool TryGemChest() {
        AdsChestController::Instance().TryShowGemChest({&gem, 1});
        return IsOfferedAfter(game, 0, "gem_ads_chest");
    }

    bool TryIncomeChest() {
        AdsChestController::Instance().TryShowPassiveIncomeChest(gem);
        return IsOfferedAfter(game, 0, "passive_income_ads_chest");
    }

    TestGame game{ChestSetup()};
    // The asset is loaded from the running game, so this member has to stay declared after game.
    const ItemAsset& gem = *engine::Resources::Load<ItemAsset>("ItemAssets/Gem");
};

TEST_F(ChestsTest, OfferTheLastOfTheLeadingReadyTiersAndThenWaitOutTheirCooldown) {
    UnlockFirstTier();
    ASSERT_TRUE(TryGemChest());
    EXPECT_EQ(TextOf(*ShownOffer("gem_ads_chest"), "Key/Text"), "5");
    EXPECT_EQ(ShownOffer("gem_ads_chest", "space"), nullptr) << "the hero is not near it";

    // The chest stays for 2 seconds and its cooldown takes 3 more. After 4.5 seconds it is gone
    // and a new request is refused, and 0.6 later the 5 seconds are over. The refused request must
    // not start the cooldown again.
    EXPECT_FALSE(IsOfferedAfter(game, 4.5f, "gem_ads_chest"));
    EXPECT_FALSE(TryGemChest());
    game.RunFor(0.6f);
    EXPECT_TRUE(TryGemChest());
}

TEST_F(ChestsTest, OnlyTheGemChestStartsItsCooldownWhenNoTierIsReady) {
    EXPECT_FALSE(TryGemChest());
    EXPECT_FALSE(TryIncomeChest());

    // The third tier is ready but stands behind two that are not, so both requests above failed.
    // The gem chest began its cooldown all the same and refuses now, while the income chest can be
    // offered as soon as a tier opens.
    UnlockFirstTier();
    EXPECT_FALSE(TryGemChest());
    EXPECT_TRUE(TryIncomeChest());
}

TEST(Chests, TheShippedOnesNeverOfferLessAsTheBaseGrows) {
    // Only the times are overridden, so the tiers and amounts are those of the game's own content.
    // A cooldown of 0 lets each pass of the loop get a new offer.
    TestGame game(WithOffers({.overrides = R"({Offers: {AdsChestController: {_lifeTimeGemChest: 1,
        _cooldawnGemChest: 0, _lifeTimePassiveIncomeChest: 1, _cooldawnPassiveIncomeChest: 0}}})"}));
    const ItemAsset& coin = *engine::Resources::Load<ItemAsset>("ItemAssets/Coin");
    const ItemAsset& gem = *engine::Resources::Load<ItemAsset>("ItemAssets/Gem");
    std::map<std::string, std::vector<int>> amounts;

    // Each quest won raises the base by a level.
    for (const char* quest : {"", "Kill1", "Mining1", "Boss1", "Kill2", "Mining2"}) {
        if (*quest != '\0') Facade::State().QuestsState.CompletedQuests.emplace_back(quest);
        // The completed quest was written straight into the state, so the conditions must be
        // evaluated again before the chests choose their tiers.
        ConditionManager::UpdateCondition();
        AdsChestController::Instance().TryShowGemChest({&gem, 1});
        AdsChestController::Instance().TryShowPassiveIncomeChest(coin);
        game.Step();
        for (const char* placement : {"gem_ads_chest", "passive_income_ads_chest"}) {
            const RVButton* offer = ShownOffer(placement);
            ASSERT_NE(offer, nullptr) << placement << " after " << quest;
            amounts[placement].push_back(std::stoi(TextOf(*offer, "Key/Text")));
        }
        // Longer than the 1 second a chest stays, so the next pass reads a new offer and not the
        // old one.
        game.RunFor(1.5f);
    }
    for (const auto& [placement, offered] : amounts) {
        // Equal neighbours are allowed, as not every level has to raise the amount. The second
        // check demands that the last offer is larger than the first, so a constant amount fails.
        EXPECT_TRUE(std::ranges::is_sorted(offered)) << placement << ": " << PrintToString(offered);
        EXPECT_LT(offered.front(), offered.back()) << placement;
    }
}

TEST(Chests, OneWithoutATemplateIsReportedAndLeftOut) {
    TestGame game(WithOffers({.overrides = "{Offers: {AdsChestController: {_gemChestPrefab: null}}}"}));
    // The missing template is reported once, while the game starts. The later request must then
    // pass without a crash and without an offer.
    EXPECT_EQ(game.log.TakeErrors("AdsChestController: Chest prefab or dummy is null"), 1);
    AdsChestController::Instance().TryShowGemChest({engine::Resources::Load<ItemAsset>("ItemAssets/Gem"), 1});
    EXPECT_FALSE(IsOfferedAfter(game, 0, "gem_ads_chest"));
}

class BuffOfferTest : public Test {
protected:
    TestGame game{WithOffers(WithQuest({.overrides = "{Offers: {AdsBuffButtonController: {_lifeTimeButton: 3}}}"}, 2,
                                       "AdsBuffButtonDatas: {Datas: [{BuffAsset: BuffAssets/PotionMight}]}"))};
    // The instance belongs to the running game, so game has to be declared before this reference.
    AdsBuffButtonController& controller = AdsBuffButtonController::Instance();
};

TEST_F(BuffOfferTest, ASecondDeathKeepsTheOfferAndRestartsItsTime) {
    controller.ShowButton();
    EXPECT_TRUE(IsOfferedAfter(game, 2, "buff_button"));
    // The second request comes 2 seconds into a life of 3. The offer is still up 2.8 seconds
    // later, which only a restarted time allows, and it is gone after another 0.4. The single
    // impression shows that it was the same offer throughout.
    controller.ShowButton();
    EXPECT_TRUE(IsOfferedAfter(game, 2.8f, "buff_button"));
    EXPECT_THAT(game.Events("RV_impression"), SizeIs(1));

    EXPECT_FALSE(IsOfferedAfter(game, 0.4f, "buff_button"));
    controller.ShowButton();
    EXPECT_FALSE(IsOfferedAfter(game, 0, "buff_button")) << "the pause after an offer";
}

TEST_F(BuffOfferTest, IsWithdrawnWhenABuffOfItsKindIsGainedElsewhere) {
    controller.ShowButton();
    EXPECT_TRUE(IsOfferedAfter(game, 0, "buff_button"));

    // The offer is for PotionMight, yet gaining PotionVigor withdraws it, so the kind of the buff
    // decides and not the asset. While that buff is active, a new request brings no offer either.
    BuffController::Instance().AddBuff(*engine::Resources::Load<BuffAsset>("BuffAssets/PotionVigor"));
    EXPECT_FALSE(IsOfferedAfter(game, 0, "buff_button"));
    controller.ShowButton();
    EXPECT_FALSE(IsOfferedAfter(game, 0, "buff_button"));
}

}  // namespace
}  // namespace game
