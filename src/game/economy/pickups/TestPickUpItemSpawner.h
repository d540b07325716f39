#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/economy/items/ItemInstance.h"

namespace game {

class AbstractPickUpItem;

/// A development aid: throws one pick-up item as it is created.
class TestPickUpItemSpawner final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Template<AbstractPickUpItem> _pickUpItem;
    engine::Ref<engine::Transform> _spawnPoint;
    std::vector<ItemInstance> _giveItems;
};

}  // namespace game
