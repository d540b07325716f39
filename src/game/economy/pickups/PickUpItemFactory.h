#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace game {

class AbstractPickUpItem;
class RewardData;

/// Places pick-up items.
class PickUpItemFactory final {
public:
    PickUpItemFactory() = delete;

    /// Null, with an error line, for an empty template.
    static AbstractPickUpItem* CreateItem(engine::Template<AbstractPickUpItem> prefab, engine::Vec3 position,
                                          engine::Quat rotation, std::shared_ptr<RewardData> reward);
};

}  // namespace game
