/*
 * Takes a mine from laying to explosion: Init starts the arming delay, Arm opens the way for
 * TryUse, and TryUse deals the damage and destroys the object. The flags in the shared MineInfo
 * tell the event how far the mine has come.
 */
#include "game/match/events/Mine.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageInfo.h"
#include "game/combat/damage/DamageRule.h"
#include "game/framework/core/EffectController.h"

namespace game {

void MineData::Describe(engine::Fields& fields) {
    fields.Optional("DamageInRadiusData", DamageInRadiusData);
    fields.Optional("ActivateTime", ActivateTime);
}

void Mine::Describe(engine::Fields& fields) {
    fields.Optional("_damageEffectData", _damageEffectData);
}

void Mine::Init(const MineData& data, std::shared_ptr<MineInfo> info) {
    _data = data;
    _info = std::move(info);
    _activateTimeLogic.Restart(_data.ActivateTime);
    OnInit();
}

void Mine::TryUse(bool isForce) {
    // IsActivated is false while _info is null, so the dereference after it is reached only with a
    // valid _info.
    if (!IsActivated() || _info->IsUsed) return;
    if (!isForce && !IsDue()) return;

    _info->IsUsed = true;
    AllDamageUnitsInRadiusRule(_data.DamageInRadiusData).Damage({.CenterPoint = GetTransform().Position()});
    if (_damageEffectData.Validate(false)) EffectController::Instance().Spawn(_damageEffectData);
    Owner().Destroy();
}

void Mine::OnFrame(float deltaTime) {
    _activateTimeLogic.TryUpdateWait(deltaTime, [this] { Arm(); });
}

void Mine::OnDestroy() {
    if (_info) _info->IsUsed = true;
}

void Mine::Arm() {
    _info->IsActivated = true;
    // This must precede TryUse: a TimedMine starts its countdown here, and its IsDue reads that
    // countdown.
    OnActivated();
    TryUse(false);
}

}  // namespace game
