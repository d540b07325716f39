#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/conditions/ConditionSubscriber.h"

namespace game {

class ConditionData;
class IUpdateCost;

/// A price that starts out as an introductory one and becomes the general one once a condition is ready.
class ChangeCostLogic final {
public:
    engine::Event<> OnUpdated;

    /// Without a condition the general cost holds at once. The view may be empty.
    void Init(const std::shared_ptr<ConditionData>& condition, const ItemInstance& startCost,
              const ItemInstance& generalCost, engine::Ref<IUpdateCost> view);

    void UpdateCost(const ItemInstance& cost);
    const ItemInstance& CurrentCost() const { return _currentCost; }

private:
    ItemInstance _currentCost;
    ConditionSubscriber _conditionSubscriber;
    engine::Ref<IUpdateCost> _updateCost;
};

}  // namespace game
