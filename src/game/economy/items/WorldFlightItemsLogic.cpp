/*
 * Throws item models along a parabola to an end point that is passed on as a transform. A single
 * item is thrown at once, while other quantities are turned into a limited number of models that a
 * coroutine throws with a pause after each.
 */
#include "game/economy/items/WorldFlightItemsLogic.h"

#include <algorithm>

#include "game/economy/items/FlightItem.h"
#include "game/framework/bootstrap/FlightItemData.h"
#include "game/framework/core/CoroutineController.h"

namespace game {

namespace {

void Throw(engine::Template<FlightItem> prefab, engine::Vec3 from, engine::Transform& end,
           const WorldFlightItemData& data) {
    prefab.Place({.position = from, .rotation = engine::NoRotation})
        .MoveInParabola(from, end, data.Height, data.TimeFlight);
}

// Takes the settings by value and the transforms as refs, because it goes on after the caller has
// returned.
engine::Sequence ThrowOneByOne(engine::Template<FlightItem> prefab, engine::Ref<engine::Transform> start,
                               engine::Ref<engine::Transform> end, WorldFlightItemData data, int count) {
    for (int thrown = 0; thrown < count; ++thrown) {
        // The start is read for each throw, so later models leave from where it is by then.
        Throw(prefab, start->Position(), *end, data);
        co_await engine::Seconds(data.DelaySpawnNewItem);
    }
}

}  // namespace

float WorldFlightItemsLogic::ShowFlightItem(engine::Template<FlightItem> prefab, engine::Transform& start,
                                            engine::Transform& end, int quantity) const {
    if (!prefab) return 0;
    if (quantity == 1) {
        Throw(prefab, start.Position(), end, _data);
        return _data.TimeFlight;
    }

    // A factor of 0 counts as 1, which avoids a division by zero.
    const int factor = _data.FactorNewItemFromQuantity != 0 ? _data.FactorNewItemFromQuantity : 1;
    // With a factor of 5 and a maximum of 10, a quantity of 12 gives 3 models, and 100 gives 10
    // instead of 21.
    const int count = std::min(quantity / factor + 1, _data.MaxNumberItemsAtTime);
    if (count <= 0) return 0;
    CoroutineController::Instance().StartChildCoroutine(ThrowOneByOne(prefab, start, end, _data, count));
    // Three models with a flight of 1 and a delay of 0.1 take 1.2 seconds.
    return _data.TimeFlight + _data.DelaySpawnNewItem * static_cast<float>(count - 1);
}

}  // namespace game
