#pragma once

#include <string>

namespace engine {
class Fields;
}

namespace game {

class ItemAsset;

/// An amount of one item kind: a price, a reward, a count. Without a kind it stands for "none".
struct ItemInstance {
    ItemInstance() = default;
    ItemInstance(const game::ItemAsset* itemAsset, double count) : ItemAsset(itemAsset), Count(count) {}

    void Describe(engine::Fields& fields);

    /// "25 Coin".
    std::string ToString() const;

    /// The count followed directly by the item's inline icon.
    std::string ToStringWithIcon() const;

    ItemInstance Copy() const { return *this; }

    bool operator==(const ItemInstance&) const = default;

    const game::ItemAsset* ItemAsset = nullptr;
    double Count = 0;
};

}  // namespace game
