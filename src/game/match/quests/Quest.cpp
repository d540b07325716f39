/*
 * Joins the chain of mini-quests, the saved state and the outside listeners of one quest. Prepare
 * must come before Start: it hooks up the events and opens the current mini-quest, while Start
 * tests the saved progress and may end the quest at once. Later progress arrives through
 * AddProgress, and the end of the chain leads to End, which marks the state, tells the owner and
 * stops listening.
 */
#include "game/match/quests/Quest.h"

#include <utility>

#include "game/framework/save/QuestState.h"
#include "game/match/quests/MiniQuest.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

// The chain is given _state, since the parameter has been moved from by then. The quest and its
// chain keep references into the asset, so the asset must outlive them.
Quest::Quest(const QuestAsset& asset, std::shared_ptr<QuestState> state)
    : _state(std::move(state)), _asset(asset), _miniQuestsLogic(asset.MiniQuestDatas, _state) {}

void Quest::Prepare() {
    // Passed on only while the quest runs; what is left to collect once it has ended is the finish window's.
    _subscriptions += _miniQuestsLogic.OnAllCompleted.Subscribe([this] { End(); });
    _subscriptions += _miniQuestsLogic.MiniQuestUpdated.Subscribe([this] { _onMiniQuestUpdated.Raise(); });
    _subscriptions += _miniQuestsLogic.MiniQuestCompleted.Subscribe([this] { _onMiniQuestCompleted.Raise(); });
    _subscriptions += _miniQuestsLogic.MiniQuestCollectReward.Subscribe([this] { _onMiniQuestCollectReward.Raise(); });
    _miniQuestsLogic.OpenCurrent();
    // With no mini-quest open, progress would have nowhere to go and would only log an error.
    if (!IsAllMiniQuestsComplete()) ListenForProgress(_subscriptions);
}

void Quest::Start() {
    // The owner drops its pointer when the quest completes; this copy keeps the object alive until
    // the last line has run.
    const auto self = shared_from_this();
    _miniQuestsLogic.Start();
    _onUpdated.Raise();
}

int Quest::GetCompletedMiniQuestCount() const {
    return _state->CompletedMiniQuestCount;
}

std::shared_ptr<RewardData> Quest::GetCurrentRewardData() const {
    return _miniQuestsLogic.GetCurrentRewardData();
}

void Quest::CollectRewardMiniQuest(MiniQuestGiveRewardType type) {
    const auto self = shared_from_this();
    _miniQuestsLogic.CollectReward(type);
}

float Quest::GetCurrentQuestProgress() const {
    // Also guards the lookup and the division below. With 2 of 4 done and half of the third, the
    // result is 2.5 / 4 = 0.625.
    if (IsAllMiniQuestsComplete()) return 1;
    const auto completed = static_cast<float>(GetCompletedMiniQuestCount());
    return (completed + CurrentMiniQuestShare()) / static_cast<float>(GetMaxMiniQuestsCount());
}

void Quest::Clear() {
    _subscriptions.End();
    _miniQuestsLogic.Clear();
}

void Quest::AddProgress(double value, const std::function<void()>& alsoCount) {
    const auto self = shared_from_this();
    _miniQuestsLogic.UpdateValue(value);
    if (alsoCount) alsoCount();
    _onUpdated.Raise();
}

void Quest::RefreshProgress() {
    const auto self = shared_from_this();
    _miniQuestsLogic.UpdateValue(0);
}

std::string Quest::CurrentProgressText() const {
    const MiniQuest* miniQuest = _miniQuestsLogic.CurrentMiniQuest();
    return miniQuest != nullptr ? miniQuest->GetProgressText() : std::string();
}

float Quest::CurrentMiniQuestShare() const {
    // Read from the state, since the HUD also asks between the end of one mini-quest and the opening of the next.
    const int target = _asset.MiniQuestDatas.at(GetCompletedMiniQuestCount()).TargetCount;
    return target > 0 ? static_cast<float>(_state->MiniQuestProgressCount / target) : 1;
}

void Quest::End() {
    _state->IsCompleted = true;
    OnCompleted.Raise();
    Clear();
}

}  // namespace game
