/*
 * Joins a pointing hand to the controller when it is created and takes it out when it is
 * destroyed, with its own flag deciding whether its object starts visible.
 */
#include "game/match/tutorial/TutorialHandUI.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Names.h"
#include "game/match/tutorial/TutorialController.h"

namespace game {

void TutorialHandUI::Describe(engine::Fields& fields) {
    fields.Required("_tutorialHandType", _tutorialHandType);
}

// The tutorial keeps one hand of each type, and logs every other as it joins.
void TutorialHandUI::Check(engine::Mistakes& mistakes) const {
    const auto hands = Owner().Top().FindAllInChildren<TutorialHandUI>();
    // The list takes in this hand too, so a count of 1 is itself alone and 2 means a second one.
    if (std::ranges::count(hands, _tutorialHandType, &TutorialHandUI::Type) < 2) return;
    mistakes.Add(Source(), "another tutorial hand has the type {}", engine::NameOf(_tutorialHandType));
}

void TutorialHandUI::Init() {
    TutorialController::Instance().AddHand(*this);
    // Read after AddHand, so that a Show made by then isn't undone here.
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
