#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/save/ISaveState.h"

namespace game {

/// How far one quest has got.
struct QuestState : ISaveState {
    QuestState() = default;
    explicit QuestState(std::string id) : Id(std::move(id)) {}

    SavedString Id;
    int CompletedMiniQuestCount = 0;
    int CollectRewardMiniQuestCount = 0;
    double MiniQuestProgressCount = 0;
    float BossHp = 0;
    int BossCount = 0;
    int MiningCount = 0;
    bool IsCompleted = false;
};

/// The player's way through the list of quests.
struct QuestsState : ISaveState {
    bool IsCompleted(std::string_view questId) const;

    SavedStrings CompletedQuests;
    std::shared_ptr<QuestState> CurrentQuest;  ///< Null between quests.
    int MiniQuestIndex = 0;                    ///< Counts the completed mini-quests of all quests.
};

}  // namespace game
