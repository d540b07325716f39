#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps a label facing the same way under a parent that turns.
class IgnoreRotation final : public engine::Component {
private:
    void OnAfterFrame(float /*deltaTime*/) override {
        engine::Transform& transform = GetTransform();
        transform.SetLocalRotation(engine::NoRotation);
        transform.SetRotation(engine::NoRotation);
    }
};

}  // namespace game
