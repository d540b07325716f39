#include "game/match/modes/StartModeTrigger.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

void StartModeTrigger::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_startGameMode", _startGameMode);
    fields.Optional("_showConditions", _showConditions);
    fields.Required("_checker", _checker);
}

// Finish ends the match, which only a won quest may do, and None is no mode to start.
void StartModeTrigger::Check(engine::Mistakes& mistakes) const {
    if (_startGameMode == GameMode::Finish || _startGameMode == GameMode::None) {
        mistakes.Add(Source(), "a pad cannot start the mode {}", engine::NameOf(_startGameMode));
    }
}

void StartModeTrigger::OnInit() {
    Listen(_checker->OnPlayerEnter, [this] { OnPlayerEnter(); });
    _showSubscriber.Init(
        _showConditions, [this] { Hide(); }, [this] { Show(); }, {}, true);
}

void StartModeTrigger::OnPlayerEnter() const {
    // Potions do nothing inside the robot suit, so the bar stays shut.
    if (_startGameMode == GameMode::Bar && BuffController::Instance().HasRobotBuff()) return;
    GameModeManager::StartMode(_startGameMode);
}

}  // namespace game
