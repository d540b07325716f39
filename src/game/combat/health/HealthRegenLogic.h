#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/health/RegenData.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class Health;
class ICanRegen;
class IGetTeleportDestinationType;

/// Heals by a fixed amount at a fixed interval, while its owner allows it and the unit stands in an accepted area.
class HealthRegenLogic final : public engine::Tracked {
public:
    /// `canRegen` is the owner of this logic. The heal point and the effect are optional.
    void Init(Health& health, std::shared_ptr<const IGetTeleportDestinationType> getTeleportDestinationType,
              const RegenData& regenData, const ICanRegen& canRegen, engine::Ref<engine::Transform> showHealPoint = {},
              const CustomEffectData& effectData = {});

    void DoUpdate(float deltaTime);
    void Restart();
    void SetRegenData(const RegenData& regenData);

private:
    void Heal();
    void ShowHeal() const;

    std::shared_ptr<Health> _health;
    WaitTimeLogic _regenLogic;
    std::shared_ptr<const IGetTeleportDestinationType> _getTeleportDestinationType;
    RegenData _regenData;
    const ICanRegen* _canRegen = nullptr;
    engine::Ref<engine::Transform> _showHealPoint;
    CustomEffectData _effectData;
};

/// The regenerations that act on one unit. An entry ends with its logic, and may be removed during a tick.
class HealthRegenList {
public:
    void Add(HealthRegenLogic& logic);
    void Remove(const HealthRegenLogic& logic);
    bool Contains(const HealthRegenLogic& logic) const;

    void DoUpdate(float deltaTime);

private:
    std::vector<engine::Ref<HealthRegenLogic>> _logics;
};

}  // namespace game
