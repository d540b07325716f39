/*
 * Lays mines on shuffled points when the event starts, then follows them through the MineInfo
 * shared with each one. Used mines drop out of the list on each update, and an empty list ends the
 * event. Clearing the event forces the mines that are left, unless the scene is ending.
 */
#include "game/match/events/MinesEvent.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void MinesEventData::Describe(engine::Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Optional("Points", Points);
    fields.Optional("MinesCount", MinesCount);
    fields.Optional("MineData", MineData);
    fields.Required("Prefab", Prefab);
}

// A mine laid on an empty point would end the laying there.
void MinesEventData::Check(engine::Mistakes& mistakes) const {
    if (std::ranges::find(Points, nullptr) != Points.end()) mistakes.Add(Source(), "Points has an empty entry");
    // Each mine takes a point of its own, and one that finds none logs an error at every event.
    if (MinesCount > std::ssize(Points)) {
        mistakes.Add(Source(), "MinesCount is {}, but Points has only {}", MinesCount, Points.size());
    }
}

std::unique_ptr<ArenaEvent> MinesEventData::CreateArenaEvent() const {
    return std::make_unique<MinesEvent>(*this);
}

void MinesEvent::Activate() {
    ArenaEvent::Activate();
    const auto points = Helper::Shuffle(_data.Points);
    for (int index = 0; index < _data.MinesCount; ++index) {
        // Walking the shuffled list from the front gives each mine its own entry. With 5 mines and
        // 3 points, indexes 0 to 2 are laid, and 3 and 4 are logged.
        if (index < std::ssize(points)) {
            PlaceMine(*points[index]);
        } else {
            engine::Log::Error("Not found point for Mine. Index = {}", index);
        }
    }
}

void MinesEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    // The list is taken out first, so the loop below walks a local one that a call back into this
    // event cannot change.
    const auto mines = std::exchange(_mines, {});
    if (onDestroy) return;
    for (const auto& info : mines) {
        if (info->Mine) info->Mine->TryUse(true);
    }
}

void MinesEvent::OnUpdated(float /*deltaTime*/) {
    std::erase_if(_mines, [](const auto& info) { return info->IsUsed; });
    if (_mines.empty()) Deactivate();
}

void MinesEvent::PlaceMine(const engine::Transform& point) {
    Mine& mine = _data.Prefab.Place({.position = point.Position(), .rotation = engine::NoRotation});
    // The shared record outlives the mine, so OnUpdated can still read IsUsed after the mine is
    // destroyed.
    auto info = std::make_shared<MineInfo>(MineInfo{.Mine = mine});
    mine.Init(_data.MineData, info);
    _mines.push_back(std::move(info));
}

}  // namespace game
