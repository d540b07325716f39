/*
 * Answers conditions about quests and tutorial sequences from the live game: the running quest's
 * type comes from QuestsController, everything else from the saved state behind Facade. Each
 * IsReady looks the answer up afresh. Quests are matched by the Id of the referenced asset,
 * tutorial sequences by an authored name, which Check compares with the sequences found in the
 * scenes.
 */
#include "game/framework/conditions/QuestConditions.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "game/framework/core/Facade.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"
#include "game/match/tutorial/TutorialSequence.h"

namespace game {

void QuestTypeConditionData::Describe(engine::Fields& fields) {
    fields.Required("_questType", _questType);
}

bool QuestTypeConditionData::IsReady() const {
    // Can turn false again when a quest of another type takes over, unlike the completed
    // conditions below.
    return QuestsController::Instance().GetCurrentQuestType() == _questType;
}

std::string QuestTypeConditionData::GetTextCondition() const {
    return "Unlock " + engine::NameOf(_questType);
}

void QuestCompletedConditionData::Describe(engine::Fields& fields) {
    fields.Required("_questAsset", _questAsset);
}

bool QuestCompletedConditionData::IsReady() const {
    // The asset is used without a null test here and in the text, so the required field must be
    // filled.
    return Facade::State().QuestsState.IsCompleted(_questAsset->Id);
}

std::string QuestCompletedConditionData::GetTextCondition() const {
    return "Complete " + _questAsset->Id;
}

void MiniQuestCompletedConditionData::Describe(engine::Fields& fields) {
    fields.Required("_questAsset", _questAsset);
    fields.Optional("MiniQuestCompleteCount", MiniQuestCompleteCount);
}

bool MiniQuestCompletedConditionData::IsReady() const {
    const QuestsState& quests = Facade::State().QuestsState;
    // Tested first, because a completed quest need not be the current one any more and its
    // mini-quest count could then not be read.
    if (quests.IsCompleted(_questAsset->Id)) return true;
    const auto& current = quests.CurrentQuest;
    // With a count of 3, the running quest fails at 2 completed mini-quests and holds from 3 on.
    // No current quest, or another one, gives false.
    return current && current->Id == _questAsset->Id && current->CompletedMiniQuestCount >= MiniQuestCompleteCount;
}

std::string MiniQuestCompletedConditionData::GetTextCondition() const {
    return fmt::format("Complete {} Mini Quest in {}", MiniQuestCompleteCount, _questAsset->Id);
}

void TutorialSequenceCompletedConditionData::Describe(engine::Fields& fields) {
    fields.Required("_tutorialSequenceName", _tutorialSequenceName);
}

// A name that no sequence of a scene has never holds.
void TutorialSequenceCompletedConditionData::Check(engine::Mistakes& mistakes) const {
    const auto isNamed = [this](const TutorialSequence* sequence) { return sequence->Name() == _tutorialSequenceName; };
    constexpr std::string_view SceneFolder = "Scenes";
    // Loads scenes one by one and stops at the first match, so a mistake is added only after all
    // of them were searched.
    for (const std::string& path : engine::Resources::PathsIn(SceneFolder)) {
        // Cuts the folder and its separator off the path: "Scenes/Main" loses 7 characters and
        // becomes "Main". This needs each path to be longer than the folder name.
        const engine::Object* scene =
            engine::Resources::LoadScene(std::string_view(path).substr(SceneFolder.size() + 1));
        // A scene that yields null is passed over.
        if (scene != nullptr && std::ranges::any_of(scene->FindAllInChildren<TutorialSequence>(), isNamed)) return;
    }
    mistakes.Add(Source(), "no tutorial sequence of a scene is named \"{}\"", _tutorialSequenceName);
}

bool TutorialSequenceCompletedConditionData::IsReady() const {
    return Facade::State().TutorialState.IsCompleted(_tutorialSequenceName);
}

std::string TutorialSequenceCompletedConditionData::GetCurrentProgressText() const {
    // Replaces the default "0" or "1" with a sentence for either state.
    return IsReady() ? "You Complete " + _tutorialSequenceName : GetExtendedTextCondition();
}

std::string TutorialSequenceCompletedConditionData::GetTextCondition() const {
    return "Complete " + _tutorialSequenceName;
}

std::string TutorialSequenceCompletedConditionData::GetExtendedTextCondition() const {
    return "You Need Complete " + _tutorialSequenceName;
}

}  // namespace game
