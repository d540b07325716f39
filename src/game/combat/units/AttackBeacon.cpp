/*
 * Feeds a unit's trigger contacts into its choice of enemy. On start it builds two judges from the
 * unit's target flags and writes the volume's radius into the unit's data, where the nearest-enemy
 * search reads it. Each overlap goes to the unit judge first, and to the mining judge only if the
 * first disowns it.
 */
#include "game/combat/units/AttackBeacon.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/helpers/Helper.h"

namespace game {
namespace {

// Box or other shapes, and a null volume, fall through both casts and give 0.
float RadiusOf(const engine::Collider* volume) {
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(volume)) return sphere->Radius();
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(volume)) return capsule->Radius();
    return 0;
}

}  // namespace

void AttackBeacon::Describe(engine::Fields& fields) {
    fields.Optional("_unit", _unit);
    fields.Optional("_collider", _collider);
}

void AttackBeacon::OnStart() {
    if (!_unit || !_unit->Data()) {
        engine::Log::Error("{} is null. Path = {}", _unit ? "UnitData" : "Unit", Helper::GetPathInScene(Owner()));
        return;
    }
    UnitData& data = *_unit->Data();
    // Both judges are made together, so the handlers test just the first before using either. A
    // missing flag still makes a judge, one that refuses every contact.
    _attackUnitBeaconLogic.emplace(*_unit, HasFlag(data.CloneTargetType, CloneTargetType::Clone));
    _attackMiningObjectLogic.emplace(*_unit, HasFlag(data.CloneTargetType, CloneTargetType::MiningObject));
    data.DetectRadius = RadiusOf(_collider.Get());
}

void AttackBeacon::OnOverlapBegin(engine::Collider& other) {
    if (_attackUnitBeaconLogic && !_attackUnitBeaconLogic->TryAdd(other)) _attackMiningObjectLogic->TryAdd(other);
}

void AttackBeacon::OnOverlapEnd(engine::Collider& other) {
    if (_attackUnitBeaconLogic && !_attackUnitBeaconLogic->TryRemove(other)) _attackMiningObjectLogic->TryRemove(other);
}

}  // namespace game
