/*
 * Sells a clone buff and locks the sale according to the time left on it. `OnInit` hands the buff
 * to the shared sale and derives the lock from the buff's end time. After that `DoUpdate` passes
 * the saved lock and a fresh countdown to the sign.
 */
#include "game/economy/kinds/CloneBuffBuilding.h"

#include <cstdint>
#include <optional>

#include "engine/canvas/Text.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/match/buffs/BuffController.h"

namespace game {

void CloneBuffBuildingView::Describe(engine::Fields& fields) {
    SaleView::Describe(fields);
    fields.Required("_timeText", _timeText);
}

// The countdown needs both a closed sale and a record of the buff, so an unbuilt building with no
// record shows neither price nor time.
void CloneBuffBuildingView::UpdateView(bool canBuff, bool hasItems, bool isActiveCurrentBuff,
                                       const std::string& timeText) {
    ShowTimeText(*_timeText, !canBuff && isActiveCurrentBuff, timeText);
    ShowSale(canBuff, hasItems);
}

void CloneBuffBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_view", _view);
}

void CloneBuffBuilding::OnInit() {
    Building::OnInit();
    InitSale(*Asset().BuffAsset, Asset().StartBuffTime, *_view, DefaultPlacement);
    UpdateLock();
}

void CloneBuffBuilding::DoUpdate(float deltaTime) {
    Building::DoUpdate(deltaTime);
    const std::optional<float> timeLeft = BuffTimeLeft();
    _view->UpdateView(GetIsUnlocked(), Sale().HasEnough(), timeLeft.has_value(),
                      NumberFormatUtils::GetFormatTime(timeLeft.value_or(0)));
}

// A missing record counts as 0 seconds and leaves the sale open, while 12.5 seconds left locks it.
void CloneBuffBuilding::UpdateLock() {
    UpdateLocked(BuffTimeLeft().value_or(0) > 0);
}

std::optional<float> CloneBuffBuilding::BuffTimeLeft() const {
    const auto endTime = BuffController::Instance().TryGetCurrentBuffReloadTime(*Asset().BuffAsset);
    if (!endTime) return std::nullopt;
    return Helper::GetLeftReloadTime(*endTime);
}

}  // namespace game
