#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The full-screen card that stands in for a video or an interstitial. It takes all input while it is up; the game runs
/// on beneath it, paused by its ads layer, and the ad stand-in drives it.
class AdCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play(bool isRewarded);
    void Advance(float seconds);

    bool IsRewarded() const { return _isRewarded; }
    bool HasEarnedReward() const { return _isRewarded && _secondsLeft <= 0; }
    bool IsClosed() const { return _isClosed; }
    engine::Button& CloseButton() const { return *_closeButton; }

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _statusText;
    float _videoSeconds = 3;

    float _secondsLeft = 0;
    bool _isRewarded = false;
    bool _isClosed = false;
};

/// The strip that stands in for a banner.
class AdBanner final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetBackgroundColor(const engine::Color& color);

private:
    engine::Ref<engine::Image> _background;
};

}  // namespace platform
