#pragma once

#include "game/combat/equipment/Weapon.h"

namespace engine {
class MeshHolder;
}

namespace game {

/// A buff's weapon. It deals a multiple of the hero's current tier of the same type, so it never falls behind.
class ScaledWeapon : public Weapon {
public:
    void Describe(engine::Fields& fields) override;

    float Damage() const final;

private:
    float _damageMultiplier = 1;
};

/// The weapon of the weapon buff.
class BonusWeapon final : public ScaledWeapon {};

/// The robot suit's weapon: it hits everything in a cone, and marks that cone on the ground.
class RobotWeapon final : public ScaledWeapon {
private:
    void Init() override;
    Targets TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const override;
    Targets TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const override;
    void Clear() override;

    engine::Ref<engine::Object> _robotCone;
};

/// The mark on the ground in front of the robot suit.
class RobotCone final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::MeshHolder> MeshFilter() const { return _meshFilter; }

private:
    engine::Ref<engine::MeshHolder> _meshFilter;
};

}  // namespace game
