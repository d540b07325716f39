#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextField;
}  // namespace engine

namespace game {

/// Binds a text field to the player's saved name, which is stored exactly as typed.
class NicknameUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::TextField> _inputField;
};

}  // namespace game
