#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/combat/units/BeaconLogic.h"

namespace game {

/// The trigger volume by which a unit meets its first enemy or resource node. Its radius is the unit's detection
/// radius.
class AttackBeacon final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<game::Unit> Unit() const { return _unit; }

private:
    void OnStart() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    engine::Ref<game::Unit> _unit;
    engine::Ref<engine::Collider> _collider;

    // Both are empty while the beacon is inert.
    std::optional<AttackUnitBeaconLogic> _attackUnitBeaconLogic;
    std::optional<AttackMiningObjectLogic> _attackMiningObjectLogic;
};

}  // namespace game
