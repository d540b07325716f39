#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/match/events/DeathZoneData.h"

namespace engine {
class Animator;
}

namespace game {

/// A circle that warns at an interval, and a moment later hurts the other sides at the spot of the warning.
class DeathZone final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const DeathZoneData& data);
    const DeathZoneData& Data() const { return _data; }

    /// A locked zone neither warns nor hurts.
    void Lock() { _isLocked = true; }

    /// Drops a hit that was pending, and warns again a whole interval later.
    void Unlock();

private:
    void OnFrame(float deltaTime) override;

    void Warn();
    void Hit() const;

    CustomEffectData _customEffectData;
    engine::Ref<engine::Animator> _animator;
    std::string _damageAnim;

    DeathZoneData _data;
    WaitTimeLogic _damageIntervalLogic;
    WaitTimeLogic _damageDelayLogic;
    engine::Vec3 _centerDamagePoint{0};
    bool _isLocked = false;
};

}  // namespace game
