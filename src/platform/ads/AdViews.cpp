/*
 * Runs the ad card's countdown and colours the banner strip. Play sets the kind of ad and the
 * seconds left, which Advance then counts down.
 */
#include "platform/ads/AdViews.h"

#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"

namespace platform {

void AdCard::Describe(engine::Fields& fields) {
    fields.Required("_closeButton", _closeButton);
    fields.Required("_statusText", _statusText);
    fields.Optional("_videoSeconds", _videoSeconds);
}

void AdCard::OnCreate() {
    // Only marks the card as closed; whoever drives it sees that through IsClosed and takes it
    // down.
    Listen(_closeButton->OnClick, [this] { _isClosed = true; });
}

void AdCard::Play(bool isRewarded) {
    _isRewarded = isRewarded;
    _secondsLeft = _videoSeconds;
    Advance(0);
}

void AdCard::Advance(float seconds) {
    _secondsLeft -= seconds;
    if (!_isRewarded) return _statusText->SetText("Close to play on");
    if (HasEarnedReward()) return _statusText->SetText("Reward earned! Close to collect it");
    // Rounding up keeps "0 s" from showing before the reward is earned: 0.2 seconds left reads as
    // 1.
    _statusText->SetText(fmt::format("Reward in {:.0f} s", std::ceil(_secondsLeft)));
}

void AdBanner::Describe(engine::Fields& fields) {
    fields.Required("_background", _background);
}

void AdBanner::SetBackgroundColor(const engine::Color& color) {
    _background->SetColor(color);
}

}  // namespace platform
