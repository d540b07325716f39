#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/items/ItemInstance.h"
#include "game/match/quests/MiniQuestGiveRewardType.h"

namespace game {

class GiveItemsRewardData;
class RewardData;
class RewardItemCell;
struct MiniQuestData;
struct QuestState;

/// Looks into rewards for texts, cells and analytics, and pays those of the mini-quests.
class RewardExtensions final {
public:
    /// What a rewarded video reports about its reward: the first item, or nothing.
    struct AdsAnalytics {
        std::string itemId{};
        double value = 0;
    };

    RewardExtensions() = delete;

    static std::shared_ptr<GiveItemsRewardData> CreateGiveItemsRewardData(const ItemInstance& items);

    /// It has a kind and a count above 0, or of 0 when `canZero` is set.
    static bool Validate(const ItemInstance& items, bool canZero);

    /// What the reward would give now, if that is items.
    static std::shared_ptr<GiveItemsRewardData> TryGetGiveItemsRewardData(const std::shared_ptr<RewardData>& reward);

    static AdsAnalytics TryGetAdsAnalytics(const std::shared_ptr<RewardData>& reward);

    /// Every item with its icon; empty for other rewards.
    static std::string GetText(const std::shared_ptr<RewardData>& reward, std::string_view betweenText);

    /// Shows the first item in the cell, or hides the cell when there is none.
    static void UpdateRewardItemCell(RewardItemCell* cell, const std::shared_ptr<RewardData>& reward);

    /// Pays the oldest reward that is earned and not yet collected, if there is one.
    static void GiveMiniQuestRewards(MiniQuestGiveRewardType type, QuestState& state,
                                     const std::vector<MiniQuestData>& datas);
    static void GiveAllNotCollectedQuestRewards(QuestState& state, const std::vector<MiniQuestData>& datas);
};

}  // namespace game
