#include "game/ui/windows/BuyPotionPanel.h"

#include "engine/content/Fields.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/places/BuyManager.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/windows/BuyPotionItemUI.h"

namespace game {

void BuyPotionPanel::Describe(engine::Fields& fields) {
    fields.Required("_prefab", _prefab);
    fields.Required("_parent", _parent);
    fields.Optional("_buffAssets", _buffAssets);
}

void BuyPotionPanel::OnCreate() {
    for (const PlayerBuffAsset* asset : _buffAssets) {
        if (asset == nullptr) continue;
        BuyPotionItemUI& item = _prefab.Place({.parent = _parent});
        item.SetContent(*asset);
        _items.emplace_back(item);
    }

    Listen(BuyManager::OnBuyPlayerBuff, [this](const auto&...) { UpdateItems(); });
    Listen(InventoryManager::OnInventoryChanged, [this](const auto&...) { UpdatePrices(); });
    // The controller tells of a buff once it has joined or left, so the locks see it: at the end of a potion, and as
    // the robot suit, which takes no potion, starts and ends. A potion's own end notice comes while it still counts.
    BuffController& buffs = BuffController::Instance();
    Listen(buffs.OnBuffAdded, [this](const auto&...) { UpdateItems(); });
    Listen(buffs.OnBuffEnded, [this] { UpdateItems(); });
    // A potion that the robot suit ended early keeps its row locked until the time bought for it is over, which no
    // notice tells of.
    Listen(StatisticController::Instance().EveryOneSecond, [this] { UpdateItems(); });
    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) {
        if (mode == GameMode::Bar) UpdateItems();
    });

    _isInit = true;
    OnInit.Raise();
}

void BuyPotionPanel::UpdateItems() {
    for (const auto& item : _items) item->UpdateView();
}

void BuyPotionPanel::UpdatePrices() {
    for (const auto& item : _items) item->UpdatePrice();
}

}  // namespace game
