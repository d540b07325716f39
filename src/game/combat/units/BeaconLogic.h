#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class Unit;
class UnitData;

/// Judges one kind of contact for an attack beacon. `TryAdd` and `TryRemove` say whether the contact was theirs.
class BeaconLogic {
public:
    BeaconLogic(Unit& unit, bool isActive);

protected:
    UnitData& CurrentData() const;
    bool CanTakeEnemy() const;
    bool CanDropEnemy() const;

private:
    engine::Ref<Unit> _unit;
    bool _isActive;
};

/// Contacts with the beacons of other units. They are mutual: an idle enemy takes this unit in turn.
class AttackUnitBeaconLogic final : public BeaconLogic {
public:
    using BeaconLogic::BeaconLogic;

    bool TryAdd(const engine::Collider& other) const;
    bool TryRemove(const engine::Collider& other) const;
};

/// Contacts with resource nodes.
class AttackMiningObjectLogic final : public BeaconLogic {
public:
    using BeaconLogic::BeaconLogic;

    bool TryAdd(const engine::Collider& other) const;
    bool TryRemove(const engine::Collider& other) const;
};

}  // namespace game
