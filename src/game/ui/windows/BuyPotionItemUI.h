/*
 * Declares one potion entry, which is both a view and the receiver of its own cost updates. The
 * buff given to SetContent decides everything it shows.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/economy/kinds/ChangeCostLogic.h"
#include "game/economy/kinds/IUpdateCost.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelWithIconUI;
class PlayerBuffAsset;

/// One potion of the bar. A player who cannot pay for it may watch a video instead.
class BuyPotionItemUI final : public ActivateView, public IUpdateCost {
public:
    void Describe(engine::Fields& fields) override;

    const PlayerBuffAsset* BuffAsset() const { return _buffAsset; }
    engine::Button& Button() const { return *_button; }
    bool IsAffordable() const;

    void SetContent(const PlayerBuffAsset& buffAsset);
    void UpdateView();
    // Refreshes the colour of the cost and the video sign; the lock stays as UpdateView last left
    // it.
    void UpdatePrice();
    void UpdateCost(const ItemInstance& cost) override;

private:
    void OnInit() override;

    bool IsOfferedForVideo() const;
    void Buy();
    void BuyForFree();

    engine::Ref<engine::Text> _title;
    engine::Ref<PanelWithIconUI> _cost;
    engine::Ref<engine::Object> _adsView;
    engine::Color _enoughResourceColor{1, 1, 1, 1};
    engine::Color _notEnoughResourceColor{1, 0, 0, 1};
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Object> _lockGO;

    // Not owned: the asset must outlive this item's use of it. Buy tolerates null, but UpdateView
    // and UpdateCost do not.
    const PlayerBuffAsset* _buffAsset = nullptr;
    ChangeCostLogic _changeCostLogic;
};

}  // namespace game
