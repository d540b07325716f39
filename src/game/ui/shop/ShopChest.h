#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ShopRewardItemsUI;
class ToolTip;

/// The shop's chest: free once its cooldown is over, and after that once more for a video.
class ShopChest final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The free opening is available.
    bool IsReady() const { return _isReady; }
    engine::Button& OpenButton() const { return *_openBtn; }

    void Setup(std::string source);
    void SetVisible(bool isVisible) { _isVisible = isVisible; }
    void UpdateView();

    engine::Event<> OnChestReady;
    engine::Event<> OnOpenChest;

private:
    void UpdateProgress();
    void UpdatePanels();
    void OnOpenClicked();
    void OpenForFree();
    void RequestVideo();
    void Open(bool isFree);

    engine::Ref<engine::Object> _panelReady;
    engine::Ref<engine::Object> _panelNotReady;
    std::vector<engine::Ref<engine::Object>> _hiddenObjectsAfterViewingAds;
    engine::Ref<engine::Button> _openBtn;
    engine::Ref<engine::Text> _timer;
    engine::Ref<ShopRewardItemsUI> _shopRewardItemsUI;
    engine::Ref<ToolTip> _toolTipAdsNotReady;
    std::string _adsNotReadyText;
    engine::Ref<engine::Transform> _startAdsNotReadyPoint;

    bool _isVisible = false;  ///< The shop is open.
    bool _isReady = false;
    std::string _source;
};

}  // namespace game
