/*
 * Keeps the count and icon of one item up to date. `OnCreate` listens for inventory changes and,
 * if the condition does not hold yet, hides the panel and listens for condition updates too. Both
 * paths end in `UpdateView`, which does nothing until `_isReady` is set.
 */
#include "game/ui/hud/InventoryPanelUI.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

void InventoryPanelUI::Describe(engine::Fields& fields) {
    PanelUI::Describe(fields);
    fields.Required("_itemAsset", _itemAsset);
    fields.Optional("_withMaxCapacity", _withMaxCapacity);
    fields.Required("_icon", _icon);
    fields.Optional("_conditionData", _conditionData);
}

void InventoryPanelUI::OnCreate() {
    Listen(InventoryManager::OnInventoryChanged, [this](const std::string& itemId, double /*delta*/) {
        if (itemId == _itemAsset->Id) UpdateView();
    });

    _isReady = ConditionExtensions::IsSafeReady(_conditionData);
    // A panel that is ready from the start never subscribes to condition updates.
    if (_isReady) return UpdateView();

    Owner().SetActive(false);
    Listen(ConditionManager::OnConditionUpdated, [this] { OnConditionUpdated(); });
}

void InventoryPanelUI::OnConditionUpdated() {
    // `_isReady` is never set back, so the panel stays shown even if the condition stops holding
    // later. It has to be set before `UpdateView`, which would return early otherwise.
    if (!_isReady && _conditionData->IsReady()) {
        _isReady = true;
        Owner().SetActive(true);
    }
    UpdateView();
}

void InventoryPanelUI::UpdateView() {
    if (!_isReady) return;
    SetText(NumberFormatUtils::General(InventoryManager::GetItemCount(_itemAsset->Id)));
    _icon->SetSprite(_itemAsset->Sprite);
}

}  // namespace game
