#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The HUD's shop button, with a dot while the free chest is ready.
class ShopButtonUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    void SetNotification(bool isOn);
    void UpdateVisibility();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Object> _notification;
};

}  // namespace game
