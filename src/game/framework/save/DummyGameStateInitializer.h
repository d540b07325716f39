#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Loads the saved state for a scene that is started on its own.
class DummyGameStateInitializer final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
