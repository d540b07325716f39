#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class RvHand;
class ScaleUpObject;

/// The button of a rewarded offer, on the HUD or floating over a point of the world.
class RVButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsShow() const { return _isShow; }
    const std::string& Placement() const { return _placement; }
    const std::string& AdsSource() const { return _source; }
    engine::Button& Button() const { return *_startRVButton; }

    /// The parent for an extra view on the button.
    engine::Transform& AdditiveViewDummy() const;

    /// Without a point to follow, the button stays where it is.
    void Init(engine::Ref<engine::Transform> followPoint = {});
    void SetContent(std::function<void()> onRVSuccessfully, std::string placement, std::string source,
                    std::string itemId, double value);

    void Show(bool withAnimation);
    void Hide(bool withAnimation);

    void SetUnlock(bool isUnlock) { _isLock = !isUnlock; }
    void SetAdditionalText(const std::string& text);
    void SetIcon(const engine::Sprite* sprite);
    void SetValue(double value) { _value = value; }
    void SetItemId(std::string itemId) { _itemId = std::move(itemId); }
    void SetWithoutCondition(bool withoutCondition) { _withoutCondition = withoutCondition; }

    /// Reports that the offer was put before the player.
    void SendImpression() const;

private:
    void OnAfterFrame(float deltaTime) override;

    void RequestVideo() const;

    engine::Ref<engine::Text> _additionalText;
    engine::Ref<ScaleUpObject> _scaleUpObject;
    engine::Ref<engine::Button> _startRVButton;
    engine::Ref<engine::Transform> _additiveViewDummy;
    engine::Ref<engine::Image> _icon;
    bool _isSendRVImpressionEvent = false;  ///< Reports an impression every time it is shown.
    engine::Ref<engine::Animator> _animator;
    std::string _startAnim;
    engine::Ref<RvHand> _rvHand;

    bool _isLock = false;
    engine::Ref<engine::Transform> _followPoint;
    std::string _placement;
    std::string _source;
    std::string _itemId;
    double _value = 0;
    std::function<void()> _onRVSuccessfully;
    bool _isShow = true;
    bool _withoutCondition = false;
    engine::Subscription _tap;
};

}  // namespace game
