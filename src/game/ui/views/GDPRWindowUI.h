#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Asks for consent to data processing. The only way on is the OK button.
class GDPRWindowUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Opens the window. `onOk` runs once, just before it closes.
    void Init(std::function<void()> onOk);

private:
    void Accept();

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsOfUseButton;
    std::function<void()> _onOk;
    engine::Subscriptions _bindings;
};

}  // namespace game
