#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Stands in for an interstitial in the editor.
class FakeInterstitialUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    void SetContent(std::function<void()> onClose) { _onClose = std::move(onClose); }
    void Close();

private:
    engine::Ref<engine::Button> _closeButton;
    std::function<void()> _onClose;
};

}  // namespace game
