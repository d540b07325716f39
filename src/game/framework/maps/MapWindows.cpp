/*
 * Connects the map windows to progress and switching. MapProgressWindow shows or hides itself on
 * the progress event and leaves the click to its subclasses, which reload, move on or open the
 * confirmation window.
 */
#include "game/framework/maps/MapWindows.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/maps/MapSwitchManager.h"

namespace game {

void MapProgressWindow::Describe(engine::Fields& fields) {
    fields.Required("_button", _button);
}

void MapProgressWindow::OnCreate() {
    const auto follow = [this](MapProgressType type) { Owner().SetActive(type == _shownIn); };
    Listen(_button->OnClick, [this] { OnClick(); });
    Listen(MapProgressManager::OnMapProgressTypeChanged, follow);
    // The event reports only changes, so a window created in the middle of a phase has to take its
    // first visibility from the current type.
    follow(MapProgressManager::CurrentMapProgressType());
}

void LoseMapUI::OnClick() {
    MapSwitchManager::Reload();
}

void WinMapUI::OnClick() {
    MapSwitchManager::LoadNextMap();
}

void ReloadAreSureWindowUI::Describe(engine::Fields& fields) {
    fields.Required("_yesButton", _yesButton);
    fields.Required("_noButton", _noButton);
}

void ReloadAreSureWindowUI::OnCreate() {
    Listen(_yesButton->OnClick, MapSwitchManager::Reload);
    Listen(_noButton->OnClick, [this] { Show(false); });
    Show(false);
}

void ReloadAreSureWindowUI::Show(bool isActive) {
    Owner().SetActive(isActive);
}

void ReloadMapButtonUI::Describe(engine::Fields& fields) {
    // Without the base call _button would not be described, and the inherited OnCreate uses it.
    MapProgressWindow::Describe(fields);
    fields.Required("_windowUI", _windowUI);
}

void ReloadMapButtonUI::OnClick() {
    _windowUI->Show(true);
}

}  // namespace game
