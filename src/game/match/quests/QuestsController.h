#pragma once

#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/match/quests/QuestType.h"

namespace game {

class Quest;
class QuestAsset;

/// Starts or resumes the quest of this match, and ends the match when it is completed.
class QuestsController final : public Singleton<QuestsController> {
public:
    /// The first quest that is not completed, or the last when all are. Null only when there are no quests.
    static const QuestAsset* GetNextAsset();

    /// Null when none was completed, or the campaign no longer has it.
    static const QuestAsset* GetLastCompletedQuestAsset();

    void Init();

    /// Null from the moment the quest is completed.
    const std::shared_ptr<game::Quest>& Quest() const { return _quest; }
    const QuestAsset* TryGetCurrentQuestAsset() const;
    QuestType GetCurrentQuestType() const;
    bool IsBossQuestType() const { return GetCurrentQuestType() == QuestType::Boss; }

private:
    void OnDestroy() override;

    void OnQuestCompleted();

    std::shared_ptr<game::Quest> _quest;
    engine::Subscription _questCompleted;
};

}  // namespace game
