/*
 * Prepare registers a listener for mode updates, so a change to Finish is caught only once it has
 * run; the flag is set before the window shows.
 */
#include "game/match/roster/FinishMatchController.h"

#include "game/framework/core/Facade.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/quests/FinishMatchUI.h"

namespace game {

void FinishMatchController::Prepare() {
    Listen(GameModeManager::OnModeUpdated, [](GameMode mode) {
        if (mode != GameMode::Finish) return;
        Facade::State().MatchState.IsFinished = true;
        FinishMatchUI::Instance().Show();
    });
}

}  // namespace game
