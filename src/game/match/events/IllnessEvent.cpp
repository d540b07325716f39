/*
 * Places the illness zone when the event starts, hands it its data, and destroys it when the event
 * is cleared.
 */
#include "game/match/events/IllnessEvent.h"

#include "engine/content/Fields.h"

namespace game {

void IllnessZoneEventData::Describe(engine::Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Optional("IllnessZoneData", IllnessZoneData);
    fields.Required("Prefab", Prefab);
}

std::unique_ptr<ArenaEvent> IllnessZoneEventData::CreateArenaEvent() const {
    return std::make_unique<IllnessEvent>(*this);
}

void IllnessEvent::Activate() {
    ArenaEvent::Activate();
    _zone = _data.Prefab.Place();
    _zone->Init(_data.IllnessZoneData);
}

void IllnessEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    // There may be no zone: at the end of the scene the controller clears even events that never
    // started.
    if (_zone) _zone->Owner().Destroy();
    _zone = nullptr;
}

}  // namespace game
