/*
 * Shows one side's kills and deaths from the match state and redraws them on damage events.
 * OnCreate hands the board to PostInitManager, and Init finds the state entry, subscribes and
 * draws for the first time. The mining line is left to a helper with a subscription of its own.
 */
#include "game/ui/windows/KillDieScoreboard.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/combat/damage/DamageManager.h"
#include "game/framework/bootstrap/PostInitManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"

namespace game {

void KillDieScoreboard::Describe(engine::Fields& fields) {
    fields.Required("_cloneSide", _cloneSide);
    fields.Required("_killText", _killText);
    fields.Required("_dieText", _dieText);
    fields.Optional("_isShowMiningInfo", _isShowMiningInfo);
    fields.Optional("_miningText", _miningText);
}

void KillDieScoreboard::Init() {
    // The address is kept, not a copy, so later redraws read the live counters.
    _state = &Facade::State().MatchState.SideStatisticMatchStates[_cloneSide];
    Listen(DamageManager::OnKill, [this](CloneSide from, CloneSide to) {
        // A kill within the side itself is passed over here; OnDie covers it as a death.
        if (from == _cloneSide && to != _cloneSide) UpdateView();
    });
    Listen(DamageManager::OnDie, [this](CloneSide /*from*/, CloneSide to) {
        if (to == _cloneSide) UpdateView();
    });
    _miningQuestScoreboardLogic.Init(_isShowMiningInfo, _miningText);
    UpdateView();
}

void KillDieScoreboard::OnCreate() {
    PostInitManager::TryInit(*this);
}

void KillDieScoreboard::UpdateView() {
    _killText->SetText(std::to_string(_state->Kills));
    _dieText->SetText(std::to_string(_state->Deaths));
}

}  // namespace game
