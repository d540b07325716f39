/*
 * Keeps one mini-quest of the chain open at a time and moves on when it completes. The shared
 * QuestState holds the position: the completed count picks the mini-quest to open, the collected
 * count picks the reward to pay. Progress goes to the open mini-quest, whose completion event
 * leads into Advance, which saves, closes it, and opens the next or reports the end of the chain.
 */
#include "game/match/quests/MiniQuestsLogic.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/quests/MiniQuest.h"
#include "game/match/quests/MiniQuestData.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

MiniQuestsLogic::MiniQuestsLogic(const std::vector<MiniQuestData>& datas, std::shared_ptr<QuestState> state)
    : _datas(datas), _state(std::move(state)) {}

void MiniQuestsLogic::OpenCurrent() {
    if (IsAllComplete()) return;
    _currentMiniQuest = std::make_shared<MiniQuest>(_datas.at(_state->CompletedMiniQuestCount), _state);
    _miniQuestEvents += _currentMiniQuest->OnUpdated.Subscribe([this] { MiniQuestUpdated.Raise(); });
    _miniQuestEvents += _currentMiniQuest->OnCompleted.Subscribe([this] { Advance(); });
    StatisticController::Instance().SetLastMiniQuestStartedProperty();
}

void MiniQuestsLogic::Start() {
    // A resumed state can have every mini-quest done without being marked completed; nothing is
    // open then, so the end is reported directly.
    if (IsAllComplete()) return OnAllCompleted.Raise();
    // Adding zero still runs the target test: a saved 12 of 10 completes here and leaves 2.
    UpdateValue(0);
}

void MiniQuestsLogic::UpdateValue(double value) {
    // Held for the call: completing it drops it.
    const std::shared_ptr<MiniQuest> miniQuest = _currentMiniQuest;
    if (!miniQuest) return engine::Log::Error("_currentMiniQuest is null");
    miniQuest->UpdateValue(value);
}

void MiniQuestsLogic::Clear() {
    _miniQuestEvents.End();
    _currentMiniQuest.reset();
}

int MiniQuestsLogic::Count() const {
    return static_cast<int>(_datas.size());
}

bool MiniQuestsLogic::IsAllComplete() const {
    return _state->CompletedMiniQuestCount >= Count();
}

std::shared_ptr<RewardData> MiniQuestsLogic::GetCurrentRewardData() const {
    const int index = _state->CollectRewardMiniQuestCount;
    // With 3 completed and 1 collected this is index 1, the oldest unpaid one. Null when the chain
    // is used up or that mini-quest has no reward.
    return index < Count() ? _datas.at(index).RewardData : nullptr;
}

bool MiniQuestsLogic::CanCollectReward() const {
    return _state->CollectRewardMiniQuestCount < _state->CompletedMiniQuestCount;
}

void MiniQuestsLogic::CollectReward(MiniQuestGiveRewardType type) {
    if (!CanCollectReward()) return;
    RewardExtensions::GiveMiniQuestRewards(type, *_state, _datas);
    MiniQuestCollectReward.Raise();
}

void MiniQuestsLogic::Advance() {
    int& level = Facade::State().QuestsState.MiniQuestIndex;
    level = ConvertUtil::SaturatingAdd(level, 1);
    ProxyAnalytics::SendLevelComplete(level);
    // MiniQuest has already moved the quest's own counts, so they and the new index are saved
    // together.
    SaveManager::SaveAll();

    Clear();
    MiniQuestCompleted.Raise();
    if (IsAllComplete()) return OnAllCompleted.Raise();
    OpenCurrent();
}

}  // namespace game
