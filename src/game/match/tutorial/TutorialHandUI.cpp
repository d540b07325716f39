#include "game/match/tutorial/TutorialHandUI.h"

#include "engine/content/Fields.h"
#include "game/match/tutorial/TutorialController.h"

namespace game {

void TutorialHandUI::Describe(engine::Fields& fields) {
    fields.Required("_tutorialHandType", _tutorialHandType);
}

void TutorialHandUI::Init() {
    TutorialController::Instance().AddHand(*this);
    if (!_isActiveTutorial) HideAndClear();
}

void TutorialHandUI::OnDestroy() {
    if (TutorialController::IsAwake()) TutorialController::Instance().RemoveHand(*this);
}

void TutorialHandUI::SetShown(bool isShown) {
    _isActiveTutorial = isShown;
    Owner().SetActive(isShown);
}

}  // namespace game
