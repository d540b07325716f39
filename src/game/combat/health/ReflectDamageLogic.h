#pragma once

#include <memory>

#include "game/combat/health/ReflectDamageData.h"

namespace game {

class ITargetData;

/// Returns a share of each hit to the attacker, after a delay.
class ReflectDamageLogic {
public:
    /// `from` is the owner, in whose name the damage is returned.
    ReflectDamageLogic(std::weak_ptr<ITargetData> from, const ReflectDamageData& data);

    void StartReflect(ITargetData* target, float damage) const;

private:
    std::weak_ptr<ITargetData> _from;
    ReflectDamageData _data;
};

}  // namespace game
