#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "game/match/events/ArenaEvent.h"
#include "game/match/events/DeathZoneData.h"
#include "game/match/events/MoveDeathZoneLogic.h"

namespace game {

/// One zone of a death-zone event.
struct DeathZoneEventElementData {
    void Describe(engine::Fields& fields);

    game::DeathZoneData DeathZoneData;
    game::MoveDeathZoneData MoveDeathZoneData;
    engine::Template<DeathZone> Prefab;
};

/// Death zones that stand or wander on the arena.
class DeathZoneEventData final : public ArenaEventData {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    std::vector<DeathZoneEventElementData> DeathZones;
};

/// One placed zone, with what moves it.
class DeathZoneEventElement final {
public:
    explicit DeathZoneEventElement(const DeathZoneEventElementData& data);

    void DoUpdate(float deltaTime) { _moveDeathZoneLogic.DoUpdate(deltaTime); }
    void Clear() const;

private:
    engine::Ref<DeathZone> _zone;
    MoveDeathZoneLogic _moveDeathZoneLogic;
};

/// Keeps its death zones on the arena for as long as it runs.
class DeathZoneEvent final : public ArenaEvent {
public:
    explicit DeathZoneEvent(const DeathZoneEventData& data) : ArenaEvent(data), _data(data) {}

    bool IsReady() const override { return ArenaEvent::IsReady() && !_data.DeathZones.empty(); }
    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    void OnUpdated(float deltaTime) override;

    const DeathZoneEventData& _data;
    std::vector<DeathZoneEventElement> _zones;
};

}  // namespace game
