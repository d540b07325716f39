/*
 * Counts progress towards one target inside a QuestState that is shared with the rest of the
 * quest. An update is added and announced first and tested against the target after that. Reaching
 * the target settles the counts in the state, reports them, and raises the completion event last,
 * because its listener saves the state and drops this mini-quest.
 */
#include "game/match/quests/MiniQuest.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/QuestState.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/quests/MiniQuestData.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

MiniQuest::MiniQuest(const MiniQuestData& data, std::shared_ptr<QuestState> state)
    : _data(data), _state(std::move(state)) {}

void MiniQuest::UpdateValue(double value) {
    _state->MiniQuestProgressCount += value;
    OnUpdated.Raise();
    if (_state->MiniQuestProgressCount >= _data.TargetCount) Complete();
}

std::string MiniQuest::GetProgressText() const {
    // Listeners to the update run before the surplus is taken off, so 12 of 10 is shown as
    // "10/10"; a negative count stays as it is.
    const double shown = std::min<double>(_state->MiniQuestProgressCount, _data.TargetCount);
    return fmt::format("{}/{}", ConvertUtil::Saturate<int>(shown), _data.TargetCount);
}

void MiniQuest::Complete() {
    // What is left over counts for the next mini-quest.
    _state->MiniQuestProgressCount -= _data.TargetCount;
    ++_state->CompletedMiniQuestCount;
    ProxyAnalytics::SendMiniQuestCompleted(_state->Id.value_or(""), _state->CompletedMiniQuestCount);
    StatisticController::Instance().SetLastMiniQuestProperty();
    ConditionManager::UpdateCondition();
    OnCompleted.Raise();
}

}  // namespace game
