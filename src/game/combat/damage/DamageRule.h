#pragma once

#include <utility>

#include "game/combat/damage/DamageInRadiusData.h"
#include "game/combat/damage/DamageInfo.h"

namespace game {

/// A way of dealing damage and accounting for the kills.
class DamageRule {
public:
    virtual ~DamageRule() = default;

    virtual void Damage(const DamageInfo& info) const = 0;
};

/// One attacker hits one target.
class DefaultDamageRule final : public DamageRule {
public:
    void Damage(const DamageInfo& info) const override;
};

/// Hits everyone on the arena but `ExceptSide`, in the name of `FromSide`: the cannon and the illness.
class AllDamageOnArenaRule final : public DamageRule {
public:
    void Damage(const DamageInfo& info) const override;
};

/// Hits the other sides around `CenterPoint`: death zones and mines.
class AllDamageUnitsInRadiusRule final : public DamageRule {
public:
    explicit AllDamageUnitsInRadiusRule(DamageInRadiusData data) : _data(std::move(data)) {}

    void Damage(const DamageInfo& info) const override;

private:
    DamageInRadiusData _data;
};

/// Kills everyone but `ExceptSide` within `Radius` of `CenterPoint`, in the name of `From`: the boss's area attack.
class AllKillUnitsInRadiusRule final : public DamageRule {
public:
    void Damage(const DamageInfo& info) const override;
};

}  // namespace game
