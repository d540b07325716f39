#pragma once

#include "engine/scene/Template.h"

namespace game {

class FlightItem;
struct WorldFlightItemData;

/// Throws item models from one point of the world to another.
class WorldFlightItemsLogic final {
public:
    /// The settings must outlive the logic.
    explicit WorldFlightItemsLogic(const WorldFlightItemData& data) : _data(data) {}

    /// Returns the seconds until the last model lands; 0 when nothing flies.
    float ShowFlightItem(engine::Template<FlightItem> prefab, engine::Transform& start, engine::Transform& end,
                         int quantity) const;

private:
    const WorldFlightItemData& _data;
};

}  // namespace game
