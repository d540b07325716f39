/*
 * Ties a button's click straight to GameModeManager::StartPlay and keeps no state but the button
 * reference.
 */
#include "game/ui/windows/StartPlayModeButton.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

void StartPlayModeButton::Describe(engine::Fields& fields) {
    fields.Required("_button", _button);
}

void StartPlayModeButton::OnCreate() {
    Listen(_button->OnClick, GameModeManager::StartPlay);
}

}  // namespace game
