/*
 * Holds the buildings that react to a clone buff, in lists that Describe fills and CloneBuff walks
 * when it starts and ends.
 */
#pragma once

#include <vector>

#include "game/framework/core/Singleton.h"

namespace game {

// Forward declarations are enough for the refs below; code that calls into the buildings includes
// their headers.
class CapsuleBuilding;
class CloneBuffBuilding;
class SpawnCloneBuilding;
class SpawnCloneByTriggerBuilding;

/// The buildings of the scene that a clone buff changes.
class CloneBuffController final : public Singleton<CloneBuffController> {
public:
    void Describe(engine::Fields& fields) override;

    // Returns the list itself, not a copy. Callers cannot add or remove entries.
    const auto& SpawnCloneBuildings() const { return _spawnCloneBuildings; }
    const auto& SpawnCloneByTriggerBuildings() const { return _spawnCloneByTriggerBuildings; }
    const auto& CloneBuffBuildings() const { return _cloneBuffBuildings; }
    const auto& CapsuleBuildings() const { return _capsuleBuildings; }

private:
    std::vector<engine::Ref<SpawnCloneBuilding>> _spawnCloneBuildings;
    std::vector<engine::Ref<SpawnCloneByTriggerBuilding>> _spawnCloneByTriggerBuildings;
    std::vector<engine::Ref<CloneBuffBuilding>> _cloneBuffBuildings;
    std::vector<engine::Ref<CapsuleBuilding>> _capsuleBuildings;
};

}  // namespace game
