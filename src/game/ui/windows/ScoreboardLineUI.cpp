/*
 * Draws one side's row: place, name, kills and money. SetContent ties the row to a side and its
 * statistics, and UpdateView reads the current values on each call, while the place comes from the
 * caller.
 */
#include "game/ui/windows/ScoreboardLineUI.h"

#include <string>

#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/framework/save/MatchState.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/match/roster/MatchInfoController.h"

namespace game {

void ScoreboardLineUI::Describe(engine::Fields& fields) {
    fields.Required("_orderText", _orderText);
    fields.Required("_nameText", _nameText);
    fields.Required("_killText", _killText);
    fields.Required("_moneyText", _moneyText);
    fields.Optional("_playerColor", _playerColor);
}

void ScoreboardLineUI::SetContent(CloneSide side, const SideStatisticMatchState& state) {
    _side = side;
    _state = &state;
    // The place 0 is provisional until the scoreboard ranks its rows, which it numbers from 1.
    UpdateView(0);
}

void ScoreboardLineUI::UpdateView(int order) {
    _orderText->SetText(std::to_string(order));
    _killText->SetText(std::to_string(GetKills()));
    _moneyText->SetText(NumberFormatUtils::General(Facade::Settings().GetSideMoney(_side)));
    // Escaped so that markup characters in a name show as plain text.
    _nameText->SetText(engine::RichText::Escape(Facade::MatchInfoController().GetName(_side)));
    if (_side == CloneSide::Player) _nameText->SetColor(_playerColor);
}

int ScoreboardLineUI::GetKills() const {
    // A row without content counts as zero kills, so it can still be sorted.
    return _state != nullptr ? _state->Kills : 0;
}

}  // namespace game
