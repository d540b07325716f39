/*
 * Holds the references that Describe names and hands them out through const accessors. Init and
 * the controller accessors dereference them, so these references must be set before either is
 * used.
 */
#pragma once

#include <vector>

#include "game/combat/ai/PatrolPathData.h"
#include "game/framework/core/Singleton.h"

namespace game {

// Declarations are enough for the references here; code that calls a controller must include its
// header.
class ArenaEventController;
class MiningController;

/// The anchor of the arena scene: through it the map scene reaches the arena's nodes, hazards and boss points.
class Arena final : public Singleton<Arena> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init();

    // The method has the same name as its type and hides it inside the class, hence the game::
    // qualifier.
    game::MiningController& MiningController() const { return *_miningController; }
    game::ArenaEventController& ArenaEventController() const { return *_arenaEventController; }
    const std::vector<engine::Ref<engine::Transform>>& BossSpawnPoints() const { return _bossSpawnPoints; }
    // The field is optional, so test the result before using it.
    engine::Ref<engine::Transform> BossHealthBarPoint() const { return _bossHealthBarPoint; }
    const PatrolPathData& BossPatrolPathData() const { return _bossPatrolPathData; }

private:
    engine::Ref<game::MiningController> _miningController;
    engine::Ref<game::ArenaEventController> _arenaEventController;
    std::vector<engine::Ref<engine::Transform>> _bossSpawnPoints;
    engine::Ref<engine::Transform> _bossHealthBarPoint;
    PatrolPathData _bossPatrolPathData;
};

}  // namespace game
