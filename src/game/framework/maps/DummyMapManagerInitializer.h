#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Starts the game from a scene other than the loading scene.
class DummyMapManagerInitializer final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
