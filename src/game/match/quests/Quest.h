#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/match/quests/IQuestView.h"
#include "game/match/quests/MiniQuestsLogic.h"

namespace game {

/// A running quest. Its kinds decide what counts as progress. Always held by `std::shared_ptr`.
class Quest : public IQuestView, public std::enable_shared_from_this<Quest> {
public:
    /// Opens the current mini-quest and begins to listen for progress.
    void Prepare();

    /// Completes whatever the saved progress has already reached; the quest may end in here.
    void Start();

    const QuestState& State() const { return *_state; }

    const QuestAsset& Asset() const override { return _asset; }
    engine::Event<>& OnUpdated() override { return _onUpdated; }
    engine::Event<>& OnMiniQuestUpdated() override { return _onMiniQuestUpdated; }
    engine::Event<>& OnMiniQuestCompleted() override { return _onMiniQuestCompleted; }
    engine::Event<>& OnMiniQuestCollectReward() override { return _onMiniQuestCollectReward; }
    int GetCompletedMiniQuestCount() const override;
    int GetMaxMiniQuestsCount() const override { return _miniQuestsLogic.Count(); }
    std::shared_ptr<RewardData> GetCurrentRewardData() const override;
    bool CanCollectRewardMiniQuest() const override { return _miniQuestsLogic.CanCollectReward(); }
    void CollectRewardMiniQuest(MiniQuestGiveRewardType type) override;
    float GetCurrentQuestProgress() const override;
    bool IsAllMiniQuestsComplete() const override { return _miniQuestsLogic.IsAllComplete(); }

    /// Stops listening for progress and passes on nothing more from its mini-quests.
    void Clear();

    engine::Event<> OnCompleted;

protected:
    Quest(const QuestAsset& asset, std::shared_ptr<QuestState> state);

    /// Adds to the current mini-quest, then runs `alsoCount` (what the kind counts beside the progress), then tells
    /// `OnUpdated`.
    void AddProgress(double value, const std::function<void()>& alsoCount = {});

    /// Lets the current mini-quest report itself again and test whether it is complete.
    void RefreshProgress();

    /// "3/10", or nothing when no mini-quest is open.
    std::string CurrentProgressText() const;

    const std::shared_ptr<QuestState> _state;

private:
    /// Subscribes to whatever counts as progress; asked only while mini-quests remain.
    virtual void ListenForProgress(engine::Subscriptions& subscriptions) = 0;

    /// How far the open mini-quest has got, 1 being its target.
    virtual float CurrentMiniQuestShare() const;

    void End();

    const QuestAsset& _asset;
    engine::Event<> _onUpdated;
    engine::Event<> _onMiniQuestUpdated;
    engine::Event<> _onMiniQuestCompleted;
    engine::Event<> _onMiniQuestCollectReward;
    MiniQuestsLogic _miniQuestsLogic;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
