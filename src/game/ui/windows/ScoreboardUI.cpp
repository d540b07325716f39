/*
 * Builds a row for each side of the quest and ranks the rows by kills. Score events redraw the
 * window only while it is shown, and OnShow redraws it on opening, which catches up on what it
 * missed. Mode changes decide whether it is visible.
 */
#include "game/ui/windows/ScoreboardUI.h"

#include <algorithm>
#include <functional>

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/save/GameState.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/QuestsController.h"
#include "game/ui/windows/ScoreboardLineUI.h"

namespace game {

void ScoreboardUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_parent", _parent);
    fields.Required("_prefab", _prefab);
    fields.Optional("_showDelay", _showDelay);
}

void ScoreboardUI::OnCreate() {
    const auto onScoreChanged = [this](CloneSide /*from*/, CloneSide /*to*/) {
        if (IsShow()) UpdateView();
    };
    Listen(DamageManager::OnKill, onScoreChanged);
    Listen(DamageManager::OnDie, onScoreChanged);
    CreateLines();
    UpdateView();

    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { OnModeUpdated(mode); });
    // The mode may have been set before this window began to listen, so the current one is applied
    // by hand.
    OnModeUpdated(GameModeManager::Mode());
}

void ScoreboardUI::CreateLines() {
    const bool isBossQuest = QuestsController::Instance().IsBossQuestType();
    for (const CloneSide side : isBossQuest ? Helper::GetBossQuestSides() : Helper::GetDefaultQuestSides()) {
        ScoreboardLineUI& line = _prefab.Place({.parent = _parent});
        line.SetContent(side, Facade::State().MatchState.SideStatisticMatchStates[side]);
        _lines.emplace_back(line);
    }
}

void ScoreboardUI::OnModeUpdated(GameMode mode) {
    // A show still waiting is dropped first, or leaving the mode within the delay would let the
    // window open in another mode.
    _pendingShow.Stop();
    if (mode != GameMode::Scoreboard) return Hide();
    _pendingShow = CallAfter(_showDelay, [this] { Show(); });
}

void ScoreboardUI::UpdateView() {
    // Most kills first. The sort is stable, so tied rows do not swap places between redraws.
    std::ranges::stable_sort(_lines, std::greater(), [](const auto& line) { return line->GetKills(); });
    int order = 0;
    for (const auto& line : _lines) {
        // The increment comes first, so the top row gets index 1 and place 1, and index 0 stays
        // free for the heading.
        line->Owner().SetSiblingIndex(++order);
        line->UpdateView(order);
    }
}

}  // namespace game
