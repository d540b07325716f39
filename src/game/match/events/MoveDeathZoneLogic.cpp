/*
 * Moves a zone through a cycle: Rest starts a wait, SetOff picks another point and locks the zone,
 * and DoUpdate carries it there, unlocks it and rests again.
 */
#include "game/match/events/MoveDeathZoneLogic.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/events/DeathZone.h"

namespace game {

void MoveDeathZoneData::Describe(engine::Fields& fields) {
    fields.Optional("Points", Points);
    fields.Optional("CanMove", CanMove);
    fields.Optional("ChangeTargetTime", ChangeTargetTime);
    fields.Optional("Speed", Speed);
}

void MoveDeathZoneLogic::Init(DeathZone& deathZone, const MoveDeathZoneData& data) {
    _deathZone = deathZone;
    _data = &data;
    PickTarget();
    deathZone.GetTransform().SetPosition(_target->Position());
    Rest();
}

void MoveDeathZoneLogic::DoUpdate(float deltaTime) {
    _changeTargetLogic.TryUpdateWait(deltaTime, [this] { SetOff(); });
    if (!_isMoving) return;

    engine::Transform& zone = _deathZone->GetTransform();
    zone.SetPosition(engine::MoveTowards(zone.Position(), _target->Position(), _data->Speed * deltaTime));
    const engine::Vec3 left = _target->Position() - zone.Position();
    // Height is ignored, so a target higher or lower than the zone can still be reached. The
    // distance is compared squared: 0.06 and 0.07 give 0.0085, which is within 0.01, so the zone
    // has arrived.
    if (left.x * left.x + left.z * left.z > DistanceTolerance * DistanceTolerance) return;

    _isMoving = false;
    _deathZone->Unlock();
    Rest();
}

void MoveDeathZoneLogic::Rest() {
    // With no other point to go to, no wait is started, and the zone stays where it is, unlocked.
    const bool hasOtherPoint = std::ranges::any_of(_data->Points, [&](const auto& point) { return point != _target; });
    if (_data->CanMove && hasOtherPoint) _changeTargetLogic.Restart(_data->ChangeTargetTime);
}

void MoveDeathZoneLogic::SetOff() {
    PickTarget();
    _isMoving = true;
    _deathZone->Lock();
}

void MoveDeathZoneLogic::PickTarget() {
    _target = Helper::RandomExcept(_data->Points, _target);
}

}  // namespace game
