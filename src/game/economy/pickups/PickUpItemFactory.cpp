/*
 * Places a pick-up item from a template and hands it its reward, which also starts its pick-up
 * delay.
 */
#include "game/economy/pickups/PickUpItemFactory.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/economy/pickups/AbstractPickUpItem.h"

namespace game {

AbstractPickUpItem* PickUpItemFactory::CreateItem(engine::Template<AbstractPickUpItem> prefab, engine::Vec3 position,
                                                  engine::Quat rotation, std::shared_ptr<RewardData> reward) {
    if (!prefab) {
        engine::Log::Error("PickUpItemFactory: prefab is null");
        return nullptr;
    }
    AbstractPickUpItem& item = prefab.Place({.position = position, .rotation = rotation});
    // Ignored, reward included, if the item has already set itself up through IsInitManually.
    item.TryInit(std::move(reward));
    return &item;
}

}  // namespace game
