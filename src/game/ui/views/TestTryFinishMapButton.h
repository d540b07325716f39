#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// A development aid that asks the map's progress to finish the map.
class TestTryFinishMapButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _button;
};

}  // namespace game
