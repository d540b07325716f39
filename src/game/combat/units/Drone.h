#pragma once

#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/units/AbilityUnit.h"

namespace game {

class DroneAIData;
class DroneMove;

/// The hero's flying companion. It is not in the unit registry, so searches and area damage pass it by.
class Drone final : public AbilityUnit {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init(CloneTargetType cloneTargetType, TeleportDestinationType teleportDestinationType,
              engine::Template<Armor> armor, const WeaponList& weapons, double killReward);

    DroneAIData& AIData() const;
    HealthRegenList& HealthRegenLogics() { return _healthRegenLogics; }

private:
    void OnFrame(float deltaTime) override;

    engine::Ref<DroneMove> _droneMove;
    HealthRegenList _healthRegenLogics;
};

}  // namespace game
