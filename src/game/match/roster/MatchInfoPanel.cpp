/*
 * Fills a pooled panel with a message and starts its rise; hiding stops the rise and hands the
 * panel back to the pool.
 */
#include "game/match/roster/MatchInfoPanel.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"

namespace game {

void MatchInfoPanel::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_text", _text);
    fields.Optional("_moveData", _moveData);
}

void MatchInfoPanel::Inject(engine::Ref<IReturnToObjectPool<MatchInfoPanel>> returnToObjectPool) {
    _returnToObjectPool = returnToObjectPool;
}

void MatchInfoPanel::Return() {
    // A new panel hides itself before its pool has introduced itself.
    if (_returnToObjectPool) _returnToObjectPool->Return(*this);
}

void MatchInfoPanel::SetContent(const MatchInfoData& data) {
    _data = data;
    _text->SetText(data.Text);
    _moveUILogic.Start(Owner(), _moveData, data.StartPosition);
}

void MatchInfoPanel::OnHide() {
    // Stopped before the return, so that no movement keeps running on a panel that lies in the
    // pool.
    _moveUILogic.Cancel();
    Return();
}

}  // namespace game
