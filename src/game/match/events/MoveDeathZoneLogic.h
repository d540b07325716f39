#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

class DeathZone;

/// Where a death zone may stand, and whether and how it wanders.
struct MoveDeathZoneData {
    void Describe(engine::Fields& fields);

    std::vector<engine::Ref<engine::Transform>> Points;
    bool CanMove = false;
    float ChangeTargetTime = 5;  ///< Seconds it rests on a point.
    float Speed = 1;
};

/// Puts a death zone on a random point and moves it on to others. On its way the zone is harmless.
class MoveDeathZoneLogic final {
public:
    static constexpr float DistanceTolerance = 0.1f;

    /// The data has at least one point.
    void Init(DeathZone& deathZone, const MoveDeathZoneData& data);
    void DoUpdate(float deltaTime);

private:
    void Rest();
    void SetOff();
    void PickTarget();

    engine::Ref<DeathZone> _deathZone;
    const MoveDeathZoneData* _data = nullptr;
    engine::Ref<engine::Transform> _target;
    WaitTimeLogic _changeTargetLogic;
    bool _isMoving = false;
};

}  // namespace game
