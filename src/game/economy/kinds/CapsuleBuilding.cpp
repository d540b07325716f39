/*
 * Completes a capsule when its conditions are ready or it is bought, and dresses its clone in the
 * current gear. `CompleteBuilding` records the place as built, unlocks the capsule and only then
 * runs the shared completion step. Later upgrades reach the clone through `OnUpgrade`.
 */
#include "game/economy/kinds/CapsuleBuilding.h"

#include "game/combat/equipment/UpgradeController.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/EffectController.h"

namespace game {

void CapsuleBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_armorParent", _armorParent);
    fields.Optional("_unlockEffectData", _unlockEffectData);
    fields.Required("_view", _view);
    fields.Required("_cloneTargetType", _cloneTargetType);
}

void CapsuleBuilding::OnInit() {
    Building::OnInit();
    // A capsule that the save has as built needs no subscription.
    if (!IsBuilt()) {
        const auto complete = [this] { CompleteBuilding(); };
        _conditionSubscriber.Init(Asset().ShowPlaceConditions, nullptr, complete, nullptr, true);
    }
    _armorAndWeaponLogic.Init(_armorParent);
    Listen(UpgradeController::Instance().OnUpgrade, [this] { UpdateCloneView(); });
    // Dresses a capsule that was already unlocked in the save, for which no event may come.
    UpdateCloneView();
    _view->Init(*this);
}

void CapsuleBuilding::CompleteBuilding() {
    _conditionSubscriber.Clear();  // Bought before its conditions hold, it must not complete again when they do.
    State().BuildingPlaceState.IsBuilt = true;
    Unlock();
    OnBuildingComplete();
}

void CapsuleBuilding::Unlock() {
    // Must come first: the view and `UpdateCloneView` both ask `GetIsUnlocked`, which reads this
    // flag.
    State().IsUnlocked = true;
    if (_unlockEffectData.Validate(false)) EffectController::Instance().Spawn(_unlockEffectData);
    _view->UpdateView();
    UpdateCloneView();
    ConditionManager::UpdateCondition();
}

void CapsuleBuilding::UpdateCloneView() {
    // Upgrades made while locked are not lost, since `Unlock` calls this again and the gear is
    // read afresh.
    if (!GetIsUnlocked()) return;
    const UpgradeController& upgrades = UpgradeController::Instance();
    _armorAndWeaponLogic.SetEquipment(upgrades.GetCloneArmor(_cloneTargetType),
                                      upgrades.GetCloneWeapons(_cloneTargetType), _cloneTargetType);
}

}  // namespace game
