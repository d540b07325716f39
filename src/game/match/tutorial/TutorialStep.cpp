/*
 * Points the arrow at a step's target on Start and clears it on End, with TryEnd as the gate that
 * lets a step end once.
 */
#include "game/match/tutorial/TutorialStep.h"

#include "engine/content/Fields.h"
#include "game/match/tutorial/GoToTarget.h"
#include "game/match/tutorial/TutorialController.h"

namespace game {

void TutorialStep::Describe(engine::Fields& fields) {
    fields.Required("_name", _name);
    fields.Optional("_tutorialArrowType", _tutorialArrowType);
    fields.Optional("_tutorialArrowRange", _tutorialArrowRange);
    fields.Optional("_goToTarget", _goToTarget);
}

void TutorialStep::Start() {
    if (!_goToTarget || !_tutorialArrow) return;
    _tutorialArrow->SetContent(_goToTarget->TutorialArrowTarget(), _tutorialArrowType, _tutorialArrowRange);
}

void TutorialStep::TryEnd() {
    if (_isWaitEnd) return;
    // Set before End, so that a TryEnd made from an OnEnd listener returns at once.
    _isWaitEnd = true;
    End();
}

void TutorialStep::End() {
    // Clearing comes before OnEnd, whose listener may start the next step at once; the other way
    // round would wipe that step's arrow.
    if (_goToTarget && _tutorialArrow) _tutorialArrow->Clear();
    OnEnd.Raise();
}

void TutorialStep::UpdateTutorialHand(TutorialHandType type, bool isActive) {
    if (TutorialController::IsAwake()) TutorialController::Instance().UpdateHandVisibility(type, isActive);
}

}  // namespace game
