#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Spins its object about the world's vertical axis.
class SimpleRotator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float speed = 10;  ///< Degrees per second.

private:
    void OnFrame(float deltaTime) override;
};

}  // namespace game
