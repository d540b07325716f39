/*
 * Hands out the authored spawn points, copied on each call so that empty references are dropped
 * without changing the stored list.
 */
#include "game/economy/pickups/SpawnRewardPoints.h"

#include "engine/content/Fields.h"

namespace game {

void SpawnRewardPoints::Describe(engine::Fields& fields) {
    fields.Optional("_points", _points);
}

std::vector<engine::Ref<engine::Transform>> SpawnRewardPoints::Points() const {
    std::vector<engine::Ref<engine::Transform>> points = _points;
    std::erase_if(points, [](const auto& point) { return !point; });
    return points;
}

}  // namespace game
