#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/economy/items/ItemInstance.h"
#include "game/services/offers/AdsButtonLogic.h"

namespace game {

class ScaleUpObject;

/// A chest in the base that opens for a video, from a button over it or one on the HUD.
class AdsChest final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// An offer is running.
    bool IsBusy() const { return _isBusy; }

    void Init(const std::string& placement);
    void SetContent(const ItemInstance& reward, const engine::Sprite* icon);
    void Show(bool withAnimation);
    void Hide(bool withAnimation);

private:
    void OnFrame(float deltaTime) override;

    void Open();

    engine::Ref<ScaleUpObject> _scaleUpObject;
    engine::Ref<engine::Transform> _adsButtonDummy;
    engine::Ref<PlayerChecker> _playerChecker;
    std::string _uiAdsSource = "ui_source";

    AdsButtonLogic _spaceAdsButtonLogic;
    AdsButtonLogic _uiAdsButtonLogic;
    ItemInstance _reward;
    bool _isBusy = false;
};

}  // namespace game
