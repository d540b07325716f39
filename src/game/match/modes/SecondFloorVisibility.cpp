#include "game/match/modes/SecondFloorVisibility.h"

#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

namespace {

UnitData& Hero() {
    return *GameController::Instance().Player().Data();
}

}  // namespace

void SecondFloorVisibility::OnInit() {
    Listen(GameModeManager::OnModeUpdated, [this](GameMode) { UpdateVisibility(); });
    Listen(Hero().OnTeleportDestinationTypeChanged, [this](TeleportDestinationType) { UpdateVisibility(); });
    UpdateVisibility();
}

void SecondFloorVisibility::UpdateVisibility() {
    const bool isUpstairs = Hero().TeleportDestinationType() == TeleportDestinationType::SecondFloor;
    if (isUpstairs || GameModeManager::Mode() == GameMode::Building) return Show();
    Hide();
}

}  // namespace game
