#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/match/quests/MiniQuestGiveRewardType.h"

namespace game {

class MiniQuest;
class RewardData;
struct MiniQuestData;
struct QuestState;

/// Walks a quest's chain of mini-quests, and hands out their rewards, oldest first.
class MiniQuestsLogic final {
public:
    MiniQuestsLogic(const std::vector<MiniQuestData>& datas, std::shared_ptr<QuestState> state);

    /// Opens the mini-quest at which the saved state stands, if one is left.
    void OpenCurrent();

    /// Settles what the saved state has already earned.
    void Start();

    void UpdateValue(double value);
    void Clear();

    /// Null when none is open.
    const MiniQuest* CurrentMiniQuest() const { return _currentMiniQuest.get(); }
    int Count() const;
    bool IsAllComplete() const;

    std::shared_ptr<RewardData> GetCurrentRewardData() const;
    bool CanCollectReward() const;
    void CollectReward(MiniQuestGiveRewardType type);

    engine::Event<> OnAllCompleted;
    engine::Event<> MiniQuestCompleted;
    engine::Event<> MiniQuestUpdated;
    engine::Event<> MiniQuestCollectReward;

private:
    void Advance();

    const std::vector<MiniQuestData>& _datas;
    std::shared_ptr<QuestState> _state;
    std::shared_ptr<MiniQuest> _currentMiniQuest;
    engine::Subscriptions _miniQuestEvents;
};

}  // namespace game
