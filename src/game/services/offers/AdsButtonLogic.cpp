/*
 * Polls a set of conditions and keeps one button shown or hidden to match, while passing the
 * offer's texts, icon and value on to it. `Init` connects the button and must come before the
 * setters for them to have an effect.
 */
#include "game/services/offers/AdsButtonLogic.h"

#include <utility>

#include "game/combat/hero/PlayerChecker.h"
#include "game/match/modes/GameModeManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/RVButton.h"

namespace game {

void AdsButtonLogic::Init(RVButton& adsButton, std::function<void()> onAdsView,
                          engine::Ref<PlayerChecker> playerChecker, std::function<bool()> canShowButton,
                          std::string placement, std::string source, std::string itemId, double value) {
    _adsButton = adsButton;
    _onAdsView = std::move(onAdsView);
    _playerChecker = playerChecker;
    _canShowButton = std::move(canShowButton);

    // The button may outlive this logic, so the callback holds a `Ref` and checks it instead of
    // capturing a bare `this`.
    const auto onWatched = [self = engine::Ref<AdsButtonLogic>(*this)] {
        if (self && self->_onAdsView) self->_onAdsView();
    };
    adsButton.SetContent(onWatched, std::move(placement), std::move(source), std::move(itemId), value);
    adsButton.Hide(/*withAnimation=*/false);
}

void AdsButtonLogic::UpdateAdsButtonView() {
    if (!_adsButton) return;
    const bool canShow = CanShowAdsButton();
    // The lock is set on every update, but the animations below start only when visibility has to
    // change.
    _adsButton->SetUnlock(canShow);
    if (canShow == _adsButton->IsShow()) return;
    canShow ? _adsButton->Show(/*withAnimation=*/true) : _adsButton->Hide(/*withAnimation=*/true);
}

void AdsButtonLogic::SetAdditionalText(const std::string& text) {
    if (_adsButton) _adsButton->SetAdditionalText(text);
}

void AdsButtonLogic::SetIcon(const engine::Sprite* sprite) {
    if (_adsButton) _adsButton->SetIcon(sprite);
}

void AdsButtonLogic::SetValue(double value) {
    if (_adsButton) _adsButton->SetValue(value);
}

void AdsButtonLogic::SetItemId(std::string itemId) {
    if (_adsButton) _adsButton->SetItemId(std::move(itemId));
}

void AdsButtonLogic::SendImpression() const {
    if (_adsButton) _adsButton->SendImpression();
}

void AdsButtonLogic::IgnoreAdsRewardedCondition() {
    // Showing and tapping are checked apart: the flag lifts the test in `CanShowAdsButton`, and
    // the button is told separately.
    _withoutAdsRewardedCondition = true;
    if (_adsButton) _adsButton->SetWithoutCondition(true);
}

engine::Ref<engine::Transform> AdsButtonLogic::DummyAdditiveViewButton() const {
    return _adsButton ? &_adsButton->AdditiveViewDummy() : nullptr;
}

// Every condition that applies must hold, and an empty checker or callback restricts nothing. The
// owner's callback is asked last, only after the others have passed.
bool AdsButtonLogic::CanShowAdsButton() const {
    if (!_withoutAdsRewardedCondition && !AdsController::AreOffersAllowed()) return false;
    if (_playerChecker && !_playerChecker->HasPlayer()) return false;
    if (!_ignoreGameMode && GameModeManager::Mode() != GameMode::Play) return false;
    return !_canShowButton || _canShowButton();
}

}  // namespace game
