#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The first game code of a run. It brings the saved state up and lives until the application ends.
class LoadingManager final : public engine::Component {
public:
    /// The start-up hook: once, before the first scene is loaded.
    static void Initialization();

    static LoadingManager& Instance();

    /// False in the editor.
    static bool IsDevice();

    static void StopGame();

    /// Leaves time standing while a window or an ad holds the pause: see `PauseHold`.
    static void ResumeGame();

private:
    void OnCreate() override;
};

}  // namespace game
