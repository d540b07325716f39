#pragma once

#include <vector>

#include "game/framework/core/Singleton.h"

namespace game {

class InventoryPanelUI;
class ItemAsset;

/// Knows where the counter of each item sits on the screen, for the icons that fly to it.
class InventoryHud final : public Singleton<InventoryHud> {
public:
    void Describe(engine::Fields& fields) override;

    /// An item without a counter logs an error and gives zero.
    engine::Vec3 GetPositionItemOnScreen(const ItemAsset& itemAsset) const;

private:
    std::vector<engine::Ref<InventoryPanelUI>> _panels;
};

}  // namespace game
