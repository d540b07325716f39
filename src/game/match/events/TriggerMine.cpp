/*
 * Counts the overlapping colliders whose owner has a MineBeacon, which is what IsDue asks about.
 * The count also runs before arming, so a unit already on the mine sets it off at once when it
 * arms.
 */
#include "game/match/events/TriggerMine.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/MineBeacon.h"

namespace game {

void TriggerMine::Describe(engine::Fields& fields) {
    Mine::Describe(fields);
    fields.Required("_deactivatedCircle", _deactivatedCircle);
    fields.Required("_activeCircle", _activeCircle);
}

void TriggerMine::OnOverlapBegin(engine::Collider& other) {
    if (other.Owner().Find<MineBeacon>() == nullptr) return;
    ++_targetCount;
    TryUse(false);
}

void TriggerMine::OnOverlapEnd(engine::Collider& other) {
    if (other.Owner().Find<MineBeacon>() != nullptr && _targetCount > 0) --_targetCount;
}

void TriggerMine::ShowMarking(bool isArmed) const {
    _deactivatedCircle->SetActive(!isArmed);
    _activeCircle->SetActive(isArmed);
}

}  // namespace game
