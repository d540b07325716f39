/*
 * Reads the items out of a reward for display and analytics, and pays the rewards of completed
 * mini-quests in order. The readers first resolve a reward to the one it would give now, and treat
 * one that gives no items as empty. Payment relies on two counters in the quest state: the
 * collected count is both the index of the next reward and the mark of what has been paid.
 */
#include "game/economy/rewards/RewardExtensions.h"

#include <algorithm>
#include <optional>

#include "engine/core/Names.h"
#include "game/combat/hero/Player.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/helpers/Errors.h"
#include "game/framework/save/QuestState.h"
#include "game/match/quests/MiniQuestData.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/ui/views/RewardItemCell.h"

namespace game {

namespace {

// Applies to `ByClick` only: a reward of 50 then pays 150, and 50 for the other types.
constexpr int VideoMultiplier = 3;

// Returns a copy, so the result does not depend on the reward staying alive.
std::optional<ItemInstance> FirstItem(const std::shared_ptr<RewardData>& reward) {
    const auto itemsReward = RewardExtensions::TryGetGiveItemsRewardData(reward);
    if (!itemsReward || itemsReward->GiveItems().empty()) return std::nullopt;
    return itemsReward->GiveItems().front();
}

const char* AnalyticsName(MiniQuestGiveRewardType type) {
    switch (type) {
        case MiniQuestGiveRewardType::ByClick:
            return "button_click";
        case MiniQuestGiveRewardType::Auto:
            return "auto";
        case MiniQuestGiveRewardType::EndQuest:
            return "end_quest";
    }
    // Reached only by a value outside the enumerators above.
    ThrowOutOfRange("type", engine::NameOf(type));
}

// With 1 collected and 3 completed, two rewards are still owed. Equal counts mean that nothing is.
bool HasUncollectedReward(const QuestState& state) {
    return state.CollectRewardMiniQuestCount < state.CompletedMiniQuestCount;
}

}  // namespace

std::shared_ptr<GiveItemsRewardData> RewardExtensions::CreateGiveItemsRewardData(const ItemInstance& items) {
    auto reward = std::make_shared<GiveItemsRewardData>();
    reward->InitItems({items});
    return reward;
}

bool RewardExtensions::Validate(const ItemInstance& items, bool canZero) {
    return items.ItemAsset != nullptr && (canZero ? items.Count >= 0 : items.Count > 0);
}

std::shared_ptr<GiveItemsRewardData> RewardExtensions::TryGetGiveItemsRewardData(
    const std::shared_ptr<RewardData>& reward) {
    if (!reward) return nullptr;
    // Shares ownership of the outer reward while pointing at the one it resolves to, which the
    // outer one keeps alive. When that is not a reward of items the pointer is null, so callers
    // can test the result as usual.
    return {reward, dynamic_cast<GiveItemsRewardData*>(reward->GetReward())};
}

RewardExtensions::AdsAnalytics RewardExtensions::TryGetAdsAnalytics(const std::shared_ptr<RewardData>& reward) {
    const std::optional<ItemInstance> first = FirstItem(reward);
    // Gives an empty id and a value of 0.
    if (!first) return {};
    return {first->ItemAsset->Id, first->Count};
}

std::string RewardExtensions::GetText(const std::shared_ptr<RewardData>& reward, std::string_view betweenText) {
    const auto itemsReward = TryGetGiveItemsRewardData(reward);
    if (!itemsReward) return {};

    std::string text;
    for (const ItemInstance& items : itemsReward->GiveItems()) {
        // The separator goes in only once there is text, so none leads or trails.
        if (!text.empty()) text += betweenText;
        text += items.ToStringWithIcon();
    }
    return text;
}

void RewardExtensions::UpdateRewardItemCell(RewardItemCell* cell, const std::shared_ptr<RewardData>& reward) {
    // Without a reward the cell is left as it was; a reward without items hides it.
    if (cell == nullptr || !reward) return;
    const std::optional<ItemInstance> first = FirstItem(reward);
    if (!first) return cell->Hide();

    cell->Init(first->ItemAsset, first->Count, "", "");
    cell->Show();
}

void RewardExtensions::GiveMiniQuestRewards(MiniQuestGiveRewardType type, QuestState& state,
                                            const std::vector<MiniQuestData>& datas) {
    if (!HasUncollectedReward(state)) return;

    // Looked up before the counter moves, so that an unknown type ends the call with nothing
    // marked as collected.
    const char* analyticsName = AnalyticsName(type);
    const ContextRewardData context{.Player = GameController::Instance().Player(),
                                    .RewardMultiplier = type == MiniQuestGiveRewardType::ByClick ? VideoMultiplier : 1};

    // Counted first: the items may complete a mini-quest, which saves, and that save must not offer them again.
    const int index = state.CollectRewardMiniQuestCount++;
    // `at` throws if the state counts more quests than `datas` holds. With 1 collected before the
    // call, the index is 1, the second reward is paid and analytics gets the number 2.
    RewardManager::TryGiveReward(datas.at(index).RewardData, context);
    ProxyAnalytics::SendMiniQuestGetReward(state.Id.value_or(""), index + 1, analyticsName);
}

// Ends because each pass raises the collected count by one. These rewards are paid at their plain
// counts, since the type is `EndQuest`.
void RewardExtensions::GiveAllNotCollectedQuestRewards(QuestState& state, const std::vector<MiniQuestData>& datas) {
    while (HasUncollectedReward(state)) GiveMiniQuestRewards(MiniQuestGiveRewardType::EndQuest, state, datas);
}

}  // namespace game
