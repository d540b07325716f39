#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object facing the way the camera looks.
class Billboard final : public engine::Component {
private:
    void OnAfterFrame(float deltaTime) override;
};

}  // namespace game
