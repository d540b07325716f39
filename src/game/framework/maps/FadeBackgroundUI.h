#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// Dims what lies behind a modal window. It runs on unscaled time, since such a window pauses the game.
class FadeBackgroundUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void StartFadeIn();
    void StartFadeOut();
    void SetAlpha(float alpha);

    engine::Event<> OnFadeIn;
    engine::Event<> OnFadeOut;

private:
    void OnFrame(float deltaTime) override;

    /// True when the fade has arrived.
    bool Advance(float from, float to);

    engine::Ref<engine::Image> _image;
    float _fadeTime = 1;
    float _fromAlpha = 0;
    float _toAlpha = 0;
    bool _isFadeIn = false;
    bool _isFadeOut = false;
    float _currentTime = 0;
};

}  // namespace game
