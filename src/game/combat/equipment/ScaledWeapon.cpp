/*
 * Gives buff weapons their damage and the robot suit its cone attack. Damage is looked up among
 * the hero's current weapons at each call, so nothing has to be refreshed after an upgrade. The
 * robot weapon places its ground mark in Init and removes it in Clear.
 */
#include "game/combat/equipment/ScaledWeapon.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshHolder.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerAttackData.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void ScaledWeapon::Describe(engine::Fields& fields) {
    Weapon::Describe(fields);
    fields.Optional("_damageMultiplier", _damageMultiplier);
}

float ScaledWeapon::Damage() const {
    for (const engine::Template<Weapon>& tier : UpgradeController::Instance().GetCurrentWeapons()) {
        // The first tier of the same type decides; empty slots are skipped. A multiplier of 2 over
        // a tier that deals 30 gives 60.
        if (tier && tier->WeaponType() == WeaponType()) return _damageMultiplier * tier->Damage();
    }
    // With no weapon of this type among the current ones, the hits deal nothing.
    return 0;
}

void RobotWeapon::Init() {
    if (const engine::Template<> prefab = Facade::Settings().RobotConePrefab) {
        _robotCone = CloneFactory::CreateRobotConeObject(*GameController::Instance().Player().Data(), prefab);
    }
}

Weapon::Targets RobotWeapon::TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const {
    // Only a search that checks the angle uses the cone; otherwise the ordinary weapon's search
    // applies.
    if (!checkAngle) return Weapon::TryFindPlayerAttackTarget(data, false);
    return CloneController::Instance().TryGetEnemiesInCone(*data.PlayerData, AttackRadius(), AttackAngle());
}

Weapon::Targets RobotWeapon::TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const {
    if (!checkAngle) return Weapon::TryFindPlayerMiningTarget(data, false);
    return Helper::TryGetMiningObjectsInCone(*data.PlayerData, AttackRadius(), AttackAngle(), true);
}

void RobotWeapon::Clear() {
    // The mark is absent when the settings name no prefab for it.
    if (_robotCone) _robotCone->Destroy();
}

void RobotCone::Describe(engine::Fields& fields) {
    fields.Optional("_meshFilter", _meshFilter);
}

}  // namespace game
