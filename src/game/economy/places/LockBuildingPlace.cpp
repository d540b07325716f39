/*
 * Words the label of a locked place from the kind of its condition, and swaps the locked and
 * unlocked objects. The two jobs are separate calls that share no state, so neither reads what the
 * other has set.
 */
#include "game/economy/places/LockBuildingPlace.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/conditions/BaseConditions.h"
#include "game/framework/conditions/QuestConditions.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"

namespace game {

void LockBuildingPlace::Describe(engine::Fields& fields) {
    fields.Optional("_lockView", _lockView);
    fields.Optional("_unlockView", _unlockView);
    fields.Required("_conditionText", _conditionText);
}

void LockBuildingPlace::SetCondition(const ConditionData* condition) {
    const GeneralSettings& settings = Facade::Settings();
    // A cast of a null pointer gives null, so a missing condition falls through to the last branch
    // together with the kinds not named here, and the label's whole object is hidden.
    if (const auto* baseLevel = dynamic_cast<const BaseLevelConditionData*>(condition)) {
        _conditionText->SetText(settings.BaseLevelConditionPrefixText + std::to_string(baseLevel->Level));
    } else if (dynamic_cast<const MiniQuestCompletedConditionData*>(condition) != nullptr) {
        _conditionText->SetText(settings.MiniQuestCompletedConditionPrefixText);
    } else {
        _conditionText->Owner().SetActive(false);
    }
}

void LockBuildingPlace::UpdateView(bool isLock) {
    // Both views are optional, so a place may have just one of them.
    if (_lockView) _lockView->SetActive(isLock);
    if (_unlockView) _unlockView->SetActive(!isLock);
}

}  // namespace game
