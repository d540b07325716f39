/*
 * Switches a marker of the quest strip between its completed and its inactive picture.
 */
#include "game/ui/quests/MiniQuestsProgressItemUI.h"

#include "engine/canvas/Rect.h"
#include "engine/content/Fields.h"

namespace game {

void MiniQuestsProgressItemUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_completedMiniQuestView", _completedMiniQuestView);
    fields.Required("_notActiveMiniQuestView", _notActiveMiniQuestView);
    fields.Required("_rectTransform", _rectTransform);
}

// The two objects are switched as opposites, so a marker does not show both pictures or neither
// after a call.
void MiniQuestsProgressItemUI::UpdateView(bool isCompleted) {
    _completedMiniQuestView->SetActive(isCompleted);
    _notActiveMiniQuestView->SetActive(!isCompleted);
}

}  // namespace game
