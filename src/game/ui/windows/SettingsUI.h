/*
 * Declares a window that follows the game mode and is left through its close button.
 */
#pragma once

#include "game/match/modes/GameMode.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The window of mode Settings.
class SettingsUI final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnModeUpdated(GameMode mode);
    void Close();

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
    // Set at the end of OnCreate; it tells the first mode update from later ones.
    bool _isInit = false;
};

}  // namespace game
