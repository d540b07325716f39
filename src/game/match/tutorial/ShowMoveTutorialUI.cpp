/*
 * Reads the finger object from content and hides it on request, doing nothing without one.
 */
#include "game/match/tutorial/ShowMoveTutorialUI.h"

#include "engine/content/Fields.h"

namespace game {

void ShowMoveTutorialUI::Describe(engine::Fields& fields) {
    fields.Required("tutorialFinger", tutorialFinger);
}

void ShowMoveTutorialUI::HideTutorialFinger() const {
    if (tutorialFinger) tutorialFinger->SetActive(false);
}

}  // namespace game
