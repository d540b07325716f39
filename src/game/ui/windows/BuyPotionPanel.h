#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace game {

class BuyPotionItemUI;
class PlayerBuffAsset;

/// Builds the rows of the potion bar and keeps them up to date.
class BuyPotionPanel final : public Singleton<BuyPotionPanel> {
public:
    void Describe(engine::Fields& fields) override;

    bool IsInit() const { return _isInit; }

    /// The rows have been made.
    engine::Event<> OnInit;

private:
    void OnCreate() override;

    void UpdateItems();
    void UpdatePrices();

    engine::Template<BuyPotionItemUI> _prefab;
    engine::Ref<engine::Transform> _parent;
    std::vector<const PlayerBuffAsset*> _buffAssets;

    std::vector<engine::Ref<BuyPotionItemUI>> _items;
    bool _isInit = false;
};

}  // namespace game
