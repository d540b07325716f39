/*
 * Shows a rewarded offer and turns a tap on it into a request for a video. Init hooks up the tap
 * and the point to follow, and SetContent stores the callback and the analytics data that both the
 * request and the impression use. Show and Hide drive the scaling view, the optional animation and
 * the optional hand.
 */
#include "game/services/offers/RVButton.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/services/ads/AdsController.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/services/offers/RvHand.h"
#include "game/ui/views/ScaleUpObject.h"
#include "game/ui/views/ScreenPoint.h"

namespace game {

void RVButton::Describe(engine::Fields& fields) {
    fields.Optional("_additionalText", _additionalText);
    fields.Required("_scaleUpObject", _scaleUpObject);
    fields.Required("_startRVButton", _startRVButton);
    fields.Optional("_additiveViewDummy", _additiveViewDummy);
    fields.Optional("_icon", _icon);
    fields.Optional("_isSendRVImpressionEvent", _isSendRVImpressionEvent);
    fields.Optional("_animator", _animator);
    fields.Optional("_startAnim", _startAnim);
    fields.Optional("_rvHand", _rvHand);
}

engine::Transform& RVButton::AdditiveViewDummy() const {
    // Falls back to the button's own transform, so the caller gets a parent in either case.
    return _additiveViewDummy ? *_additiveViewDummy : GetTransform();
}

void RVButton::Init(engine::Ref<engine::Transform> followPoint) {
    _followPoint = followPoint;
    _tap = _startRVButton->OnClick.Subscribe([this] { RequestVideo(); });
}

// Call this before Show when `_isSendRVImpressionEvent` is set, because Show reports the
// placement, source, item and value stored at that moment.
void RVButton::SetContent(std::function<void()> onRVSuccessfully, std::string placement, std::string source,
                          std::string itemId, double value) {
    _onRVSuccessfully = std::move(onRVSuccessfully);
    _placement = std::move(placement);
    _source = std::move(source);
    _itemId = std::move(itemId);
    _value = value;
}

void RVButton::Show(bool withAnimation) {
    // The flag flips at once, so IsShow tells what was last asked for and not whether the scaling
    // has finished.
    _isShow = true;
    withAnimation ? _scaleUpObject->ScaleUp() : _scaleUpObject->ForceScaleUp();
    if (_animator && !_startAnim.empty()) _animator->Play(_startAnim);
    if (_rvHand) _rvHand->Show();
    if (_isSendRVImpressionEvent) SendImpression();
}

void RVButton::Hide(bool withAnimation) {
    _isShow = false;
    if (_rvHand) _rvHand->Hide();
    withAnimation ? _scaleUpObject->ScaleDown() : _scaleUpObject->ForceScaleDown();
}

void RVButton::SetAdditionalText(const std::string& text) {
    if (_additionalText) _additionalText->SetText(text);
}

void RVButton::SetIcon(const engine::Sprite* sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void RVButton::SendImpression() const {
    ProxyAnalytics::RewardedVideoShown(_placement, _source, _itemId, _value);
}

void RVButton::OnAfterFrame(float /*deltaTime*/) {
    // The position is written anew on each call, so while there is a point to follow, a position
    // set from elsewhere does not last.
    if (_followPoint) GetTransform().SetPosition(ScreenPointOf(_followPoint->Position()));
}

void RVButton::RequestVideo() const {
    // A locked button stays visible but ignores taps, and so does one whose content has no
    // callback yet.
    if (_isLock || !_onRVSuccessfully) return;
    AdsController::Instance().AdsRewardedLogic.ActivateWithRewardedVideo(_onRVSuccessfully, _placement, _source,
                                                                         _itemId, _value, _withoutCondition);
}

}  // namespace game
