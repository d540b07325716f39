/*
 * Looks up the screen position of an item's counter among the configured panels.
 */
#include "game/ui/hud/InventoryHud.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/economy/items/ItemAsset.h"
#include "game/ui/hud/InventoryPanelUI.h"

namespace game {

void InventoryHud::Describe(engine::Fields& fields) {
    fields.Optional("_panels", _panels);
}

engine::Vec3 InventoryHud::GetPositionItemOnScreen(const ItemAsset& itemAsset) const {
    for (const auto& panel : _panels) {
        // Assets are compared by address, so another object with the same id does not match. The
        // first matching panel wins.
        if (panel->ItemAsset() == &itemAsset) return panel->GetTransform().Position();
    }
    engine::Log::Error("Not found inventory panel with id = {}", itemAsset.Id);
    return engine::Vec3(0);
}

}  // namespace game
