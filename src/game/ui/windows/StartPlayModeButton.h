#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// A button that goes back to mode Play.
class StartPlayModeButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _button;
};

}  // namespace game
