/*
 * Starts the shop mode on a click and keeps the button's visibility and its dot up to date. The
 * dot follows ShopUI's event, while the visibility is checked again every second against the
 * condition in the settings.
 */
#include "game/ui/shop/ShopButtonUI.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/modes/GameModeManager.h"
#include "game/ui/shop/ShopUI.h"

namespace game {

void ShopButtonUI::Describe(engine::Fields& fields) {
    fields.Required("_button", _button);
    fields.Optional("_notification", _notification);
}

void ShopButtonUI::OnCreate() {
    Listen(_button->OnClick, [] { GameModeManager::StartMode(GameMode::Shop); });
    Listen(ShopUI::OnChangeStatusNotification, [this](bool isOn) { SetNotification(isOn); });
    Listen(StatisticController::Instance().EveryOneSecond, [this] { UpdateVisibility(); });
    // The events bring only later changes, so the state at creation is read once by hand.
    SetNotification(ShopUI::StatusNotification());
    UpdateVisibility();
}

void ShopButtonUI::SetNotification(bool isOn) {
    if (_notification) _notification->SetActive(isOn);
}

void ShopButtonUI::UpdateVisibility() {
    _button->Owner().SetActive(ConditionExtensions::IsSafeReady(Facade::Settings().ShowShopCondition));
}

}  // namespace game
