/*
 * Ties the display of one object to two inputs, the hero's area and the game mode. OnInit listens
 * to both and then works the state out once itself, since the events report only later changes.
 * Both handlers ignore their argument and let UpdateVisibility read the two inputs afresh.
 */
#include "game/match/modes/SecondFloorVisibility.h"

#include "engine/content/Mistakes.h"
#include "engine/physics/Collider.h"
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

void SecondFloorVisibility::Check(engine::Mistakes& mistakes) const {
    // Buildings, piles, nodes and pads all stand on a collider, and a floor is one.
    for (const engine::Collider* collider : Owner().FindAllInChildren<engine::Collider>()) {
        mistakes.Add(Source(), "{} has a collider, and would stop existing while the hero is downstairs",
                     collider->Owner().Name());
    }
}

void SecondFloorVisibility::OnInit() {
    Listen(GameModeManager::OnModeUpdated, [this](GameMode) { UpdateVisibility(); });
    Listen(Hero().OnTeleportDestinationTypeChanged, [this](TeleportDestinationType) { UpdateVisibility(); });
    UpdateVisibility();
}

void SecondFloorVisibility::UpdateVisibility() {
    const bool isUpstairs = Hero().TeleportDestinationType() == TeleportDestinationType::SecondFloor;
    // Building counts like being upstairs: with the hero in Base, the piece shows in Building and
    // is hidden in Play.
    if (isUpstairs || GameModeManager::Mode() == GameMode::Building) return Show();
    Hide();
}

}  // namespace game
