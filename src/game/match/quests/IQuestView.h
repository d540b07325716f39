#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/match/quests/MiniQuestGiveRewardType.h"

namespace game {

class QuestAsset;
class RewardData;

/// What the HUD and the windows see of a quest. They hold it by `std::shared_ptr`, since they outlast its end.
class IQuestView {
public:
    virtual ~IQuestView() = default;

    virtual const QuestAsset& Asset() const = 0;

    virtual engine::Event<>& OnUpdated() = 0;
    virtual engine::Event<>& OnMiniQuestUpdated() = 0;
    virtual engine::Event<>& OnMiniQuestCompleted() = 0;
    virtual engine::Event<>& OnMiniQuestCollectReward() = 0;

    virtual std::string GetMiniQuestProgressText() const = 0;
    virtual int GetCompletedMiniQuestCount() const = 0;
    virtual int GetMaxMiniQuestsCount() const = 0;

    /// The oldest reward that has not been collected; null once all are.
    virtual std::shared_ptr<RewardData> GetCurrentRewardData() const = 0;
    virtual bool CanCollectRewardMiniQuest() const = 0;
    virtual void CollectRewardMiniQuest(MiniQuestGiveRewardType type) = 0;

    /// From 0 to 1 over the whole chain.
    virtual float GetCurrentQuestProgress() const = 0;
    virtual bool IsAllMiniQuestsComplete() const = 0;
};

}  // namespace game
