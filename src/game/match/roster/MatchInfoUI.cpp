/*
 * Queues messages and moves the oldest to a pooled panel when no delay is running, so Init has to
 * set up the pool before the first AddData.
 */
#include "game/match/roster/MatchInfoUI.h"

#include <utility>

#include "engine/content/Fields.h"

namespace game {

void MatchInfoUI::Describe(engine::Fields& fields) {
    fields.Optional("MaxInfoCount", MaxInfoCount);
    fields.Optional("_delay", _delay);
    fields.Required("_parent", _parent);
    fields.Required("_startPoint", _startPoint);
    fields.Required("_prefab", _prefab);
}

void MatchInfoUI::Init() {
    _panelsPool.Init(_prefab, _parent, MaxInfoCount);
}

void MatchInfoUI::AddData(MatchInfoData data) {
    _dataQueue.push_back(std::move(data));
    TryShow();
}

void MatchInfoUI::OnFrame(float deltaTime) {
    _delayLogic.TryUpdateWait(deltaTime, [this] { TryShow(); });
}

void MatchInfoUI::TryShow() {
    if (_dataQueue.empty() || _delayLogic.IsWait()) return;
    // Restarted before a panel is found: with all panels busy, the message stays first in the
    // queue and the next attempt waits for another _delay.
    _delayLogic.Restart(_delay);
    MatchInfoPanel* panel = _panelsPool.TryGet();
    if (panel == nullptr) return;

    _dataQueue.front().StartPosition = _startPoint->Position();
    panel->SetContent(_dataQueue.front());
    // Popped only now, because SetContent takes the front element by reference.
    _dataQueue.pop_front();
    panel->ShowAndHideAfterTime();
}

}  // namespace game
