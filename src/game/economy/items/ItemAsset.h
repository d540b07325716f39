#pragma once

#include <string>

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"

namespace engine {
class Sprite;
}

namespace game {

class FlightItem;

/// A kind of thing that can be owned and counted: coins, gems, ore.
class ItemAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// The rich-text tag that shows the item's icon inside a line.
    std::string GetIconString() const;

    std::string Id;
    const engine::Sprite* Sprite = nullptr;
    engine::Template<FlightItem> FlightItemPrefab;
    std::string TextSpriteName;
};

}  // namespace game
