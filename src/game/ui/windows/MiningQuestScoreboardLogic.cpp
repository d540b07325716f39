/*
 * Writes a mining quest's count to a text, once at the start and again at each update of the
 * quest.
 */
#include "game/ui/windows/MiningQuestScoreboardLogic.h"

#include <string>

#include "engine/canvas/Text.h"
#include "game/framework/save/QuestState.h"
#include "game/match/quests/MiningQuest.h"
#include "game/match/quests/QuestsController.h"

namespace game {

void MiningQuestScoreboardLogic::Init(bool isShow, engine::Ref<engine::Text> text) {
    _text = text;
    if (!isShow) return;
    // The cast gives null for a quest of another type, and Init then ends without a subscription.
    _miningQuest = std::dynamic_pointer_cast<MiningQuest>(QuestsController::Instance().Quest());
    if (!_miningQuest) return;
    _questUpdates = _miningQuest->OnUpdated().Subscribe([this] { UpdateView(); });
    UpdateView();
}

void MiningQuestScoreboardLogic::UpdateView() {
    // The text is an optional field of the board, so it may be unset.
    if (_miningQuest && _text) _text->SetText(std::to_string(_miningQuest->State().MiningCount));
}

}  // namespace game
