#pragma once

#include "engine/scene/Template.h"

namespace game {

class ITargetData;
class UnitData;

/// Sends a bullet homing onto the target's centre. It hits after the flight time, whatever the distance, unless the
/// shooter or the target dies on the way.
void FireBullet(engine::Template<> prefab, engine::Vec3 start, float flightTime, UnitData& shooter,
                ITargetData& target);

}  // namespace game
