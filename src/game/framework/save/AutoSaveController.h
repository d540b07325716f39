#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Saves when a scene has loaded and when the player leaves the game. It lives across scenes.
class AutoSaveController final : public engine::Component {
public:
    /// Unscaled seconds. Quitting saves regardless.
    static constexpr float MinTimeBetweenSaves = 10;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;

    void TrySave() const;
    void Save() const;

    bool _hasGameBegun = false;
};

}  // namespace game
