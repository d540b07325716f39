#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/match/events/ArenaEvent.h"
#include "game/match/events/IllnessZone.h"

namespace game {

/// An illness that falls on the whole arena.
class IllnessZoneEventData final : public ArenaEventData {
public:
    void Describe(engine::Fields& fields) override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    game::IllnessZoneData IllnessZoneData;
    engine::Template<IllnessZone> Prefab;
};

/// Keeps the illness zone on the arena for as long as it runs.
class IllnessEvent final : public ArenaEvent {
public:
    explicit IllnessEvent(const IllnessZoneEventData& data) : ArenaEvent(data), _data(data) {}

    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    const IllnessZoneEventData& _data;
    engine::Ref<IllnessZone> _zone;
};

}  // namespace game
