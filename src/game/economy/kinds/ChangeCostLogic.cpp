/*
 * Lets a condition choose between two prices. Each switch goes through `UpdateCost`, which stores
 * the price before it tells the view and the listeners, so they can read it from `CurrentCost`.
 */
#include "game/economy/kinds/ChangeCostLogic.h"

#include "game/economy/kinds/IUpdateCost.h"

namespace game {

void ChangeCostLogic::Init(const std::shared_ptr<ConditionData>& condition, const ItemInstance& startCost,
                           const ItemInstance& generalCost, engine::Ref<IUpdateCost> view) {
    // Set before the subscription, which may report a price at once.
    _updateCost = view;
    // The costs are copied, since the callbacks outlive this call.
    const auto useStartCost = [this, startCost] { UpdateCost(startCost); };
    const auto useGeneralCost = [this, generalCost] { UpdateCost(generalCost); };
    _conditionSubscriber.Init(condition, useStartCost, useGeneralCost, nullptr, true);
}

void ChangeCostLogic::UpdateCost(const ItemInstance& cost) {
    _currentCost = cost;
    if (_updateCost) _updateCost->UpdateCost(cost);
    OnUpdated.Raise();
}

}  // namespace game
