/*
 * Decides which contact becomes a unit's current enemy and which departure ends that fight. The
 * unit judge looks for another beacon behind the collider, the mining judge for a resource node,
 * and each answers false for what is not its own so that the beacon can ask the other. Both read
 * and write the one enemy slot in the unit's data, so a unit holds either a unit or a node at a
 * time. The hero's attackers are also booked with `PlayerEnemyController`.
 */
#include "game/combat/units/BeaconLogic.h"

#include "engine/physics/Collider.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/PlayerEnemyController.h"
#include "game/combat/units/AttackBeacon.h"
#include "game/combat/units/EnemyData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/mining/MiningObject.h"

namespace game {
namespace {

// Null when the collider's owner carries no beacon, or when its beacon has no unit or the unit no
// data yet.
UnitData* UnitBehind(const engine::Collider& collider) {
    const auto* beacon = collider.Owner().Find<AttackBeacon>();
    return beacon != nullptr && beacon->Unit() ? beacon->Unit()->Data().get() : nullptr;
}

MiningData* NodeBehind(const engine::Collider& collider) {
    const auto* node = collider.Owner().Find<MiningObject>();
    return node != nullptr ? node->Data().get() : nullptr;
}

}  // namespace

BeaconLogic::BeaconLogic(Unit& unit, bool isActive) : _unit(unit), _isActive(isActive) {}

UnitData& BeaconLogic::CurrentData() const {
    return *_unit->Data();
}

bool BeaconLogic::CanTakeEnemy() const {
    return _isActive && !CurrentData().Health().IsDie();
}

bool BeaconLogic::CanDropEnemy() const {
    return _isActive && CurrentData().EnemyData().HasEnemy();
}

bool AttackUnitBeaconLogic::TryAdd(const engine::Collider& other) const {
    UnitData* met = CanTakeEnemy() ? UnitBehind(other) : nullptr;
    if (met == nullptr) return false;

    // A unit that is busy turns away from its fight for the hero alone, and only while few others have.
    UnitData& own = CurrentData();
    // Read before the slot is overwritten below, because the controller is told whether this unit
    // came idle.
    const bool isBusy = own.EnemyData().HasEnemy();
    if (isBusy && !met->IsHero()) return false;
    if (met->Health().IsDie() || met->CloneSide == own.CloneSide) return false;
    // Asked last, so a contact refused for death or for sharing a side never reaches the
    // controller.
    if (met->IsHero() && !PlayerEnemyController::Instance().TryAdd(own, !isBusy)) return false;

    own.EnemyData().SetEnemy(met);
    // An opponent already in a fight keeps its enemy, and then only this unit's slot changes.
    if (!met->EnemyData().HasEnemy()) met->EnemyData().SetEnemy(&own);
    return true;
}

bool AttackUnitBeaconLogic::TryRemove(const engine::Collider& other) const {
    const UnitData* left = CanDropEnemy() ? UnitBehind(other) : nullptr;
    UnitData& own = CurrentData();
    // Leaving the volume matters only for the current enemy. If A fights B and C walks out, A
    // stays on B.
    if (left == nullptr || left != own.EnemyData().Enemy()) return false;

    if (left->IsHero()) PlayerEnemyController::Instance().TryRemove(own);
    own.EnemyData().SetEnemy(nullptr);
    return true;
}

bool AttackMiningObjectLogic::TryAdd(const engine::Collider& other) const {
    // Nodes never interrupt a fight: a busy unit refuses them, whatever its enemy is.
    if (!CanTakeEnemy() || CurrentData().EnemyData().HasEnemy()) return false;
    MiningData* node = NodeBehind(other);
    if (node == nullptr || node->Health().IsDie()) return false;
    CurrentData().EnemyData().SetEnemy(node);
    return true;
}

bool AttackMiningObjectLogic::TryRemove(const engine::Collider& other) const {
    const MiningData* node = CanDropEnemy() ? NodeBehind(other) : nullptr;
    if (node == nullptr || node != CurrentData().EnemyData().Enemy()) return false;
    CurrentData().EnemyData().SetEnemy(nullptr);
    return true;
}

}  // namespace game
