/*
 * Shows the settings window in its own mode and hides it in others. OnShow and OnHide report each
 * change to UIFactory, and the close button hides the window and then starts play.
 */
#include "game/ui/windows/SettingsUI.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/hud/UIFactory.h"
#include "platform/Device.h"

namespace game {

void SettingsUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_privacyPolicyButton", _privacyPolicyButton);
}

void SettingsUI::OnCreate() {
    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { OnModeUpdated(mode); });
    Listen(_closeButton->OnClick, [this] { Close(); });
    Listen(_privacyPolicyButton->OnClick,
           [] { platform::Device::Current().OpenUrl(Facade::Settings().PrivacyPolicyUrl); });
    // Runs while _isInit is still false, so a start in another mode hides the window whatever
    // IsShow says.
    OnModeUpdated(GameModeManager::Mode());
    _isInit = true;
}

void SettingsUI::OnShow() {
    UIFactory::Instance().SetIsWindowShown(*this, true);
}

void SettingsUI::OnHide() {
    UIFactory::Instance().SetIsWindowShown(*this, false);
}

void SettingsUI::OnModeUpdated(GameMode mode) {
    if (mode == GameMode::Settings) return Show();
    // Hiding asks for an interstitial, so it is not repeated.
    if (IsShow() || !_isInit) Hide();
}

void SettingsUI::Close() {
    // Hidden before the mode changes, so that OnModeUpdated finds the window closed and does not
    // hide it again.
    Hide();
    GameModeManager::StartPlay();
}

}  // namespace game
