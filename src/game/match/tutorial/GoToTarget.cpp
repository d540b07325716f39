/*
 * Reads the target's two references from content; the arrow's transform is required, the player
 * checker optional.
 */
#include "game/match/tutorial/GoToTarget.h"

#include "engine/content/Fields.h"
#include "game/combat/hero/PlayerChecker.h"

namespace game {

void GoToTarget::Describe(engine::Fields& fields) {
    fields.Optional("_playerChecker", _playerChecker);
    fields.Required("_tutorialArrowTarget", _tutorialArrowTarget);
}

}  // namespace game
