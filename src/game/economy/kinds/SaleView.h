#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/economy/kinds/IUpdateCost.h"

namespace engine {
class Text;
}

namespace game {

class IGetProgress;
class ProgressBarUI;

/// The sign of a stand-and-pay sale: the price, coloured by whether the hero holds it, and a bar for the stay.
class SaleView : public engine::Component, public IUpdateCost {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<const IGetProgress> getProgress) { _getProgress = getProgress; }
    void UpdateCost(const ItemInstance& cost) final;

protected:
    /// A closed sale shows no price and an empty bar.
    void ShowSale(bool isOpen, bool hasItems);

private:
    engine::Ref<ProgressBarUI> _progressBarUI;
    engine::Ref<engine::Text> _costText;
    engine::Color _defaultCostColor;
    engine::Color _notEnoughCostColor;
    engine::Ref<const IGetProgress> _getProgress;
};

/// Shows a countdown in a label, or hides the label.
void ShowTimeText(engine::Text& label, bool isShown, const std::string& timeText);

}  // namespace game
