/*
 * On creation, wraps the authored items in a reward, has the factory make a pick-up item for it at
 * the spawn point, and throws that item in a random direction.
 */
#include "game/economy/pickups/TestPickUpItemSpawner.h"

#include <memory>

#include "engine/content/Fields.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/economy/rewards/GiveItemsRewardData.h"

namespace game {

void TestPickUpItemSpawner::Describe(engine::Fields& fields) {
    fields.Optional("_pickUpItem", _pickUpItem);
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Optional("_giveItems", _giveItems);
}

void TestPickUpItemSpawner::OnCreate() {
    const auto reward = std::make_shared<GiveItemsRewardData>();
    reward->InitItems(_giveItems);
    const auto* item = PickUpItemFactory::CreateItem(_pickUpItem, _spawnPoint->Position(), engine::NoRotation, reward);
    // The factory's result can be null, and then there is nothing to throw.
    if (item != nullptr) item->Movement().LaunchRandom();
}

}  // namespace game
