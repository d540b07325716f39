/*
 * Gives rewards of several kinds and measures what reaches the inventory, the statistics and the
 * save. WithRewards packs the rewards into a quest, MiniQuests reads them back from the loaded
 * asset, and CoinsFrom turns a payment into a difference. Since the tests use the asset's own
 * reward objects, a change that a payment leaves on them shows up in the next payment.
 */
#include <memory>

#include "game/economy/Fixtures.h"
#include "game/economy/rewards/RemoveAdsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/quests/Quest.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"

namespace game {

namespace {

/// A quest that is never played; it only carries the rewards, one for each mini-quest.
support::GameSetup WithRewards(const std::vector<std::string>& rewards) {
    std::string quest = "kind: KillQuestAsset\nId: Rewards\nArenaSceneName: TestArena\nMiniQuestDatas:\n";
    for (const std::string& reward : rewards) quest += "  - {Name: N, TargetCount: 1, RewardData: " + reward + "}\n";
    return {.content = {{"Rewards", quest}}};
}

// This returns a reference into the loaded asset, not a copy.
const std::vector<MiniQuestData>& MiniQuests() {
    return engine::Resources::Load<QuestAsset>("Rewards")->MiniQuestDatas;
}

std::string Upgrade() {
    // Doubled braces are literal ones for fmt. The amounts 1, 10 and 100 tell from the payment
    // alone which row was chosen.
    return fmt::format(
        "{{kind: UpgradeRewardData, _rewardData: {{Default: {}, Datas: ["
        "{{UnlockConditionData: {}, New: {}}}, {{UnlockConditionData: {}, New: {}}}]}}}}",
        CoinReward(1), Flipped("First"), CoinReward(10), Flipped("Second"), CoinReward(100));
}

double CoinsFrom(const std::function<void()>& give) {
    // Measuring the difference keeps the tests independent of the coins a new game starts with.
    const double before = Held("Coin");
    give();
    return Held("Coin") - before;
}

TEST(Rewards, MiniQuestsArePaidInOrderOnceEachAndTripledByAVideo) {
    const TestGame game(WithRewards({CoinReward(2.5), CoinReward(20), CoinReward(300), CoinReward(4000)}));
    QuestState state("Q");
    // Three of the four are completed, so the 4000 must not appear in a sum.
    state.CompletedMiniQuestCount = 3;
    const auto byClick = [&] {
        RewardExtensions::GiveMiniQuestRewards(MiniQuestGiveRewardType::ByClick, state, MiniQuests());
    };

    // The first click pays 2.5 x 3 = 7.5, cut to 7 whole coins. The rest, 20 + 300, is paid
    // without the factor, and a further click finds nothing left.
    EXPECT_EQ(CoinsFrom(byClick), 7);
    EXPECT_EQ(CoinsFrom([&] { RewardExtensions::GiveAllNotCollectedQuestRewards(state, MiniQuests()); }), 320);
    EXPECT_EQ(CoinsFrom(byClick), 0);
    EXPECT_THAT(game.Events("Miniquest get reward"),
                ElementsAre(HasSubstr("button_click"), HasSubstr("end_quest"), HasSubstr("end_quest")));

    // The multiplier was only lent.
    EXPECT_EQ(CoinsFrom([] { MiniQuests()[0].RewardData->GiveReward(); }), 2);
}

TEST(Rewards, AMiniQuestRewardIsCountedBeforeTheSaveThatItCauses) {
    const support::GameSetup setup{
        .content = {{"QuestAssets/Test",
                     "{kind: MiningQuestAsset, Id: Test, ArenaSceneName: TestArena, ItemAsset: ItemAssets/Coin, "
                     "MiniQuestDatas: [{TargetCount: 10, RewardData: " +
                         CoinReward(10) + "}, {TargetCount: 10}, {TargetCount: 1000000}]}"}}};
    TestGame game(setup);
    // These coins complete the first mini-quest, since the quest counts coins. Its reward is
    // collected further down.
    InventoryManager::AddToItem("Coin", 10);
    const double coins = Held("Coin");

    // Its coins complete the next mini-quest, which saves.
    QuestsController::Instance().Quest()->CollectRewardMiniQuest(MiniQuestGiveRewardType::Auto);
    game.KillAndRestart();
    EXPECT_EQ(Held("Coin"), coins + 10);
    // The save happens in the middle of the payment. If the count were raised after it, the kill
    // would bring back a reward whose 10 coins are already held.
    EXPECT_EQ(Facade::State().QuestsState.CurrentQuest->CollectRewardMiniQuestCount, 1);
}

TEST(Rewards, AnUpgradeFollowsItsConditionsInEverySceneAndIgnoresTheMultiplier) {
    TestGame game(WithRewards({Upgrade()}));
    const auto give = [] {
        // The factor of 3 has to be without effect: the results are 1 and 10, not 3 and 30.
        RewardManager::TryGiveReward(MiniQuests()[0].RewardData, ContextRewardData{.RewardMultiplier = 3});
    };
    EXPECT_EQ(CoinsFrom(give), 1);
    Flip("First");
    EXPECT_EQ(CoinsFrom(give), 10);

    // After the map is loaded again the upgrade must keep the row it had reached and still react
    // to the second condition.
    game.ReloadMap();
    EXPECT_EQ(CoinsFrom(give), 10);
    Flip("Second");
    EXPECT_EQ(CoinsFrom(give), 100);
}

TEST(Rewards, AnUpgradeWithNothingUnlockedYetGivesNothing) {
    // The table has no Default, so there is no reward to give until its row unlocks.
    const TestGame game(WithRewards(
        {fmt::format("{{kind: UpgradeRewardData, _rewardData: {{Datas: [{{UnlockConditionData: {}, New: {}}}]}}}}",
                     Flipped("First"), CoinReward(10))}));
    const auto give = [] { RewardManager::TryGiveReward(MiniQuests()[0].RewardData); };
    EXPECT_EQ(CoinsFrom(give), 0);
    Flip("First");
    EXPECT_EQ(CoinsFrom(give), 10);
}

TEST(Rewards, OnlyItemsHaveATextAndAValue) {
    const TestGame game(
        WithRewards({"{kind: GiveItemsRewardData, _giveItems: [" + Items("Gem", 2) + ", " + Items("Coin", 1.5) + "]}",
                     "RemoveAdsRewardData"}));
    const auto& items = MiniQuests()[0].RewardData;
    const auto& other = MiniQuests()[1].RewardData;

    EXPECT_EQ(RewardExtensions::GetText(items, ", "), R"(2<sprite name="Gem">, 1.5<sprite name="Coin">)");
    // The analytics take the first item of the list, while the text names both and shows 1.5
    // uncut.
    EXPECT_EQ(RewardExtensions::TryGetAdsAnalytics(items).itemId, "Gem");
    EXPECT_EQ(RewardExtensions::TryGetAdsAnalytics(items).value, 2);
    EXPECT_EQ(RewardExtensions::GetText(other, ", "), "");
    EXPECT_EQ(RewardExtensions::TryGetAdsAnalytics(other).itemId, "");
}

TEST(Rewards, ABuffThatDoesNotStackIsGivenOnceWhileItRuns) {
    const TestGame game(WithRewards({"{kind: GiveBuffRewardData, _buffAsset: BuffAssets/CloneRage}"}));
    RewardManager::TryGiveReward(MiniQuests()[0].RewardData);
    // The second attempt adds neither a buff nor a count to the statistic.
    RewardManager::TryGiveReward(MiniQuests()[0].RewardData);

    EXPECT_THAT(BuffController::Instance().Buffs(), SizeIs(1));
    EXPECT_EQ(Facade::State().StatisticState.BuffCounts.At("CloneRage"), 1);
}

TEST(Rewards, AdsStayRemovedAfterARestart) {
    TestGame game;
    // The reward is built in code here, so no quest content is needed; what must survive is the
    // pair of flags in the saved state.
    RewardManager::TryGiveReward(std::make_shared<RemoveAdsRewardData>());
    game.Restart();
    EXPECT_TRUE(Facade::State().GeneralState.IsBannerAdsDisabled);
    EXPECT_TRUE(Facade::State().GeneralState.IsInterstitialAdsDisabled);
}

}  // namespace

}  // namespace game
