/*
 * Shows the panel in mode Bar and hides it in every other mode.
 */
#include "game/ui/windows/BarPanel.h"

#include "engine/content/Fields.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/windows/BuyPotionPanel.h"

namespace game {

void BarPanel::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Optional("_buyPotionPanel", _buyPotionPanel);
}

void BarPanel::OnCreate() {
    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { OnModeUpdated(mode); });
    // The event reports later updates only, so the current mode is applied once by hand.
    OnModeUpdated(GameModeManager::Mode());
}

void BarPanel::OnModeUpdated(GameMode mode) {
    mode == GameMode::Bar ? Show() : Hide();
}

}  // namespace game
