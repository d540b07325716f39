/*
 * Moves a set of doors to their end point when the hero enters a zone and back to the start when
 * the hero leaves. `OnInit` gives all doors the same time and curve before it listens for the
 * zone's events.
 */
#include "game/economy/kinds/MoveDoorsBuilding.h"

#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/kinds/TwoPointsMovement.h"

namespace game {

void MoveDoorsBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Optional("MoveTime", MoveTime);
    fields.Optional("MoveCurve", MoveCurve);
}

void MoveDoorsBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_playerChecker", _playerChecker);
    fields.Optional("_doors", _doors);
}

void MoveDoorsBuilding::OnInit() {
    Building::OnInit();
    for (const auto& door : _doors) door->Init(Asset().MoveTime, Asset().MoveCurve);
    Listen(_playerChecker->OnPlayerEnter, [this] { OnPlayerEnter(); });
    Listen(_playerChecker->OnPlayerExit, [this] { OnPlayerExit(); });
}

void MoveDoorsBuilding::OnPlayerEnter() {
    // The listeners are attached even to an unbuilt building, so the check is made at each event.
    if (!IsBuilt()) return;
    for (const auto& door : _doors) door->ToEnd();
}

void MoveDoorsBuilding::OnPlayerExit() {
    if (!IsBuilt()) return;
    for (const auto& door : _doors) door->ToStart();
}

}  // namespace game
