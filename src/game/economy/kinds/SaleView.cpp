/*
 * Draws the parts that sale signs share. The price text arrives through `UpdateCost`, and
 * `ShowSale` then sets its visibility, its colour and the bar without touching the text.
 */
#include "game/economy/kinds/SaleView.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/economy/buildings/IGetProgress.h"
#include "game/economy/items/ItemInstance.h"
#include "game/ui/bars/ProgressBarUI.h"

namespace game {

void SaleView::Describe(engine::Fields& fields) {
    fields.Required("_progressBarUI", _progressBarUI);
    fields.Required("_costText", _costText);
    fields.Optional("_defaultCostColor", _defaultCostColor);
    fields.Optional("_notEnoughCostColor", _notEnoughCostColor);
}

void SaleView::UpdateCost(const ItemInstance& cost) {
    _costText->SetText(cost.ToStringWithIcon());
}

void SaleView::ShowSale(bool isOpen, bool hasItems) {
    _costText->Owner().SetActive(isOpen);
    if (isOpen) _costText->SetColor(hasItems ? _defaultCostColor : _notEnoughCostColor);
    // Progress is read only while the sale is open, so `Init` must come first. A value of 0.4
    // fills 0.4 of the bar, whose maximum is 1.
    _progressBarUI->SetValue(isOpen ? _getProgress->GetProgress() : 0, 1);
}

void ShowTimeText(engine::Text& label, bool isShown, const std::string& timeText) {
    label.Owner().SetActive(isShown);
    if (isShown) label.SetText(timeText);
}

}  // namespace game
