#pragma once

#include "engine/core/Math.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/units/CloneSide.h"

namespace game {

class ITargetData;

/// One hit or strike. Each damage rule reads only the fields it needs. The targets are borrowed for the call.
struct DamageInfo {
    engine::Vec3 CenterPoint{0};
    ITargetData* From = nullptr;
    CloneSide FromSide = CloneSide::None;
    ITargetData* To = nullptr;
    float Damage = 0;
    CloneSide ExceptSide = CloneSide::None;
    float Radius = 0;
    CustomEffectData EffectData{};
    bool IsShowKillText = false;
};

}  // namespace game
