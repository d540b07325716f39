#pragma once

#include <string>

#include "game/framework/conditions/ConditionData.h"
#include "game/match/quests/QuestType.h"

namespace game {

class QuestAsset;

/// Holds while a quest of one type is running.
class QuestTypeConditionData final : public ConditionKind<TypeCondition::QuestType> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

private:
    QuestType _questType = QuestType::None;
};

/// Holds once a quest is completed.
class QuestCompletedConditionData final : public ConditionKind<TypeCondition::QuestCompleted> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

    const game::QuestAsset* QuestAsset() const { return _questAsset; }

private:
    const game::QuestAsset* _questAsset = nullptr;
};

/// Holds once so many mini-quests of a quest, or the whole of it, are completed.
class MiniQuestCompletedConditionData final : public ConditionKind<TypeCondition::MiniQuestCompleted> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

    const game::QuestAsset* QuestAsset() const { return _questAsset; }

    int MiniQuestCompleteCount = 1;

private:
    const game::QuestAsset* _questAsset = nullptr;
};

/// Holds once a tutorial sequence is completed.
class TutorialSequenceCompletedConditionData final : public ConditionKind<TypeCondition::TutorialSequenceCompleted> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    bool IsReady() const override;
    std::string GetCurrentProgressText() const override;
    std::string GetTextCondition() const override;
    std::string GetExtendedTextCondition() const override;

private:
    std::string _tutorialSequenceName;
};

}  // namespace game
