#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ItemAsset;
struct ItemInstance;

/// An item's icon beside an amount, in counters, reward windows and the shop.
class RewardItemCell final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const engine::Sprite* sprite, std::string text);
    void Init(const ItemInstance& item);
    void Init(const ItemAsset* itemAsset, double quantity, std::string_view prefix, std::string_view postfix);

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Image> _iconItem;
    engine::Ref<engine::Text> _numberItem;
};

}  // namespace game
