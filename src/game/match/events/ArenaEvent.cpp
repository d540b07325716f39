/*
 * Runs a timed event: Activate starts the clock, DoUpdate feeds it, and its end leads through
 * Deactivate to Clear.
 */
#include "game/match/events/ArenaEvent.h"

#include "engine/content/Fields.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

void ArenaEventData::Describe(engine::Fields& fields) {
    fields.Required("Weight", Weight);
    fields.Required("Duration", Duration);
    fields.Optional("ActiveCondition", ActiveCondition);
}

ArenaEvent::ArenaEvent(const ArenaEventData& data) : _data(data) {
    _conditionSubscriber.Init(data.ActiveCondition, {}, {}, {}, true);
}

void ArenaEvent::Activate() {
    _isActivate = true;
    _durationLogic.Restart(_data.Duration);
}

void ArenaEvent::DoUpdate(float deltaTime) {
    if (!_isActivate) return;
    // Comes before the clock, so the frame in which the event ends still gets its update.
    OnUpdated(deltaTime);
    _durationLogic.TryUpdateWait(deltaTime, [this] { Deactivate(); });
}

void ArenaEvent::Deactivate() {
    // From here on DoUpdate returns early, until the next Activate.
    _isActivate = false;
    Clear(false);
}

void ArenaEvent::Clear(bool /*onDestroy*/) {
    _durationLogic.Clear();
}

}  // namespace game
