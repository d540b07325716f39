/*
 * Joins a button click to GameModeManager::StartMode and leaves showing and hiding to a condition
 * subscriber. Describe must have bound the button before OnInit runs, which uses it without a null
 * test.
 */
#include "game/match/modes/StartModeButton.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

void StartModeButton::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_startGameMode", _startGameMode);
    fields.Optional("_showCondition", _showCondition);
    fields.Required("_button", _button);
}

void StartModeButton::OnInit() {
    Listen(_button->OnClick, [this] { GameModeManager::StartMode(_startGameMode); });
    _showSubscriber.Init(
        _showCondition, [this] { Hide(); }, [this] { Show(); }, {}, true);
}

}  // namespace game
