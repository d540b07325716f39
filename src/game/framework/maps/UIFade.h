#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The curtain that hides a scene switch. It lives across scenes, runs on game time and lifts when a scene has loaded.
class UIFade final : public engine::Component {
public:
    static constexpr std::string_view FadeCanvasPath = "FadeCanvas";

    /// Null, with an error line, when its template is missing.
    static UIFade* Instance();

    void Describe(engine::Fields& fields) override;

    void StartFadeIn();
    void StartFadeOut();

    engine::Event<> OnFadeIn;   ///< The screen is fully covered.
    engine::Event<> OnFadeOut;  ///< The screen is clear again.

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& sceneName);

    engine::Sequence FadeIn();
    engine::Sequence FadeOut();

    engine::Ref<engine::Image> _image;
    float _fadeTime = 1;
};

}  // namespace game
