/*
 * Places one zone for each entry that has points when the event starts, moves the zones on each
 * update and destroys them when the event is cleared. An element pairs a placed DeathZone with the
 * logic that moves it. That logic keeps a pointer into the record, so the record must outlive the
 * event.
 */
#include "game/match/events/DeathZoneEvent.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/match/events/DeathZone.h"

namespace game {

void DeathZoneEventElementData::Describe(engine::Fields& fields) {
    fields.Optional("DeathZoneData", DeathZoneData);
    fields.Optional("MoveDeathZoneData", MoveDeathZoneData);
    fields.Required("Prefab", Prefab);
}

void DeathZoneEventData::Describe(engine::Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Optional("DeathZones", DeathZones);
}

// A wandering zone that set off for an empty point would stay harmless, and its event would never end.
void DeathZoneEventData::Check(engine::Mistakes& mistakes) const {
    for (const DeathZoneEventElementData& zone : DeathZones) {
        const auto& points = zone.MoveDeathZoneData.Points;
        // A zone is placed on its first point; one without points is left out with an error at every event.
        if (points.empty()) mistakes.Add(Source(), "a death zone has no Points");
        // Gives one report per zone, however many of its entries are empty.
        if (std::ranges::find(points, nullptr) != points.end()) {
            mistakes.Add(Source(), "the Points of a death zone have an empty entry");
        }
    }
}

std::unique_ptr<ArenaEvent> DeathZoneEventData::CreateArenaEvent() const {
    return std::make_unique<DeathZoneEvent>(*this);
}

// The prefab is placed without a position here; the Init of the move logic then sets it on one of
// its points.
DeathZoneEventElement::DeathZoneEventElement(const DeathZoneEventElementData& data) : _zone(data.Prefab.Place()) {
    _zone->Init(data.DeathZoneData);
    _moveDeathZoneLogic.Init(*_zone, data.MoveDeathZoneData);
}

void DeathZoneEventElement::Clear() const {
    if (_zone) _zone->Owner().Destroy();
}

void DeathZoneEvent::Activate() {
    ArenaEvent::Activate();
    for (const DeathZoneEventElementData& zone : _data.DeathZones) {
        // The move logic needs a point to stand the zone on, so such an entry is skipped while the
        // others are still placed.
        if (zone.MoveDeathZoneData.Points.empty()) {
            engine::Log::Error("DeathZoneEvent: a death zone has no points and is not placed");
            continue;
        }
        _zones.emplace_back(zone);
    }
}

void DeathZoneEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    // Dropping an element does not destroy its zone, so each one is cleared before the list is
    // emptied.
    for (const DeathZoneEventElement& zone : _zones) zone.Clear();
    _zones.clear();
}

void DeathZoneEvent::OnUpdated(float deltaTime) {
    for (DeathZoneEventElement& zone : _zones) zone.DoUpdate(deltaTime);
}

}  // namespace game
