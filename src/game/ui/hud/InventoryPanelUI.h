#pragma once

#include <memory>

#include "game/ui/views/PanelUI.h"

namespace game {

class ConditionData;
class ItemAsset;

/// The HUD's counter of one kind of item. It stays hidden until its condition has held once.
class InventoryPanelUI final : public PanelUI {
public:
    void Describe(engine::Fields& fields) override;

    const game::ItemAsset* ItemAsset() const { return _itemAsset; }

private:
    void OnCreate() override;

    void OnConditionUpdated();
    void UpdateView();

    const game::ItemAsset* _itemAsset = nullptr;
    bool _withMaxCapacity = false;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<ConditionData> _conditionData;
    bool _isReady = false;
};

}  // namespace game
