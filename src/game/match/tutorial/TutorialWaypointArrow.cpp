/*
 * Switches the marker's object and records the choice, which OnCreate applies, so the authored
 * flag sets how it starts.
 */
#include "game/match/tutorial/TutorialWaypointArrow.h"

#include "engine/content/Fields.h"

namespace game {

void TutorialWaypointArrow::Describe(engine::Fields& fields) {
    fields.Optional("_target", _target);
    fields.Optional("_isActiveTutorial", _isActiveTutorial);
}

void TutorialWaypointArrow::SetShown(bool isShown) {
    _isActiveTutorial = isShown;
    Owner().SetActive(isShown);
}

}  // namespace game
