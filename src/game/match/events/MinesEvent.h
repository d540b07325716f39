#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "game/match/events/ArenaEvent.h"
#include "game/match/events/Mine.h"

namespace game {

/// A field of mines of one kind.
class MinesEventData final : public ArenaEventData {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    std::vector<engine::Ref<engine::Transform>> Points;
    int MinesCount = 1;
    game::MineData MineData;
    engine::Template<Mine> Prefab;
};

/// Lays mines on different random points. It ends when all are gone, or sets off the armed ones when its time is up.
class MinesEvent final : public ArenaEvent {
public:
    explicit MinesEvent(const MinesEventData& data) : ArenaEvent(data), _data(data) {}

    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    void OnUpdated(float deltaTime) override;

    void PlaceMine(const engine::Transform& point);

    const MinesEventData& _data;
    std::vector<std::shared_ptr<MineInfo>> _mines;
};

}  // namespace game
