#pragma once

namespace game {

struct ItemInstance;

/// A view that shows a price.
class IUpdateCost {
public:
    virtual ~IUpdateCost() = default;

    virtual void UpdateCost(const ItemInstance& cost) = 0;
};

}  // namespace game
