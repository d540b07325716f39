/*
 * Works out from the saved quest progress which mini-quest was last completed and which was last
 * started, as names for the analytics. Both methods walk the quest assets in their listed order,
 * skip null entries and fall back to a fixed word when nothing fits.
 */
#include <algorithm>
#include <iterator>

#include "game/framework/core/Facade.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

namespace {

constexpr const char* NoMiniQuest = "Nothing";

/// A saved index may lie outside the quest's chain.
std::string NearestMiniQuestName(const QuestAsset& quest, std::ptrdiff_t index) {
    // An empty chain must leave first, as clamp needs an upper bound no lower than 0 and it would
    // be -1.
    if (quest.MiniQuestDatas.empty()) return NoMiniQuest;
    return quest.MiniQuestDatas[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(quest.MiniQuestDatas) - 1)].Name;
}

}  // namespace

std::string StatisticController::GetLastMiniQuestCompleted() {
    const QuestsState& quests = Facade::State().QuestsState;
    const auto& current = quests.CurrentQuest;
    // Carries the last mini-quest of the latest completed quest along, so a current quest with
    // nothing done yet reports the one before it.
    std::string name = NoMiniQuest;
    for (const QuestAsset* quest : Facade::GeneralQuestsAsset().QuestAssets) {
        if (quest == nullptr) continue;
        if (quests.IsCompleted(quest->Id)) {
            name = NearestMiniQuestName(*quest, std::ssize(quest->MiniQuestDatas) - 1);
            continue;
        }
        if (!current) break;
        if (current->Id != quest->Id) continue;
        if (current->CompletedMiniQuestCount <= 0) break;
        name = NearestMiniQuestName(*quest, current->CompletedMiniQuestCount - 1);
    }
    return name;
}

std::string StatisticController::GetLastMiniQuestStarted() {
    const QuestsState& quests = Facade::State().QuestsState;
    const auto& current = quests.CurrentQuest;
    for (const QuestAsset* quest : Facade::GeneralQuestsAsset().QuestAssets) {
        if (quest == nullptr || quests.IsCompleted(quest->Id)) continue;
        if (!current) return NearestMiniQuestName(*quest, 0);
        // The completed count is also the index of the next mini-quest: with 2 done, index 2 is
        // the third. When all are done, clamping keeps the last.
        if (current->Id == quest->Id) return NearestMiniQuestName(*quest, current->CompletedMiniQuestCount);
    }
    return NoMiniQuest;
}

}  // namespace game
