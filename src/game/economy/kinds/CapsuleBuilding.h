/*
 * Ties the saved unlock flag of a capsule to the clone and the icon shown with it. The view sees
 * the capsule as an `IGetUnlocked`, so both follow the same flag.
 */
#pragma once

#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/equipment/ArmorAndWeaponLogic.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/economy/buildings/Building.h"
#include "game/economy/buildings/IGetUnlocked.h"
#include "game/economy/kinds/CapsuleBuildingAsset.h"
#include "game/economy/kinds/CapsuleBuildingView.h"
#include "game/framework/save/BuildingState.h"

namespace game {

/// A showcase with a clone in the gear that its type currently wears.
class CapsuleBuilding final : public Building<CapsuleBuildingState, CapsuleBuildingAsset>, public IGetUnlocked {
public:
    void Describe(engine::Fields& fields) override;

    // Reads the saved flag, which is kept apart from the built flag of the place.
    bool GetIsUnlocked() const override { return State().IsUnlocked; }
    CapsuleBuildingView& View() const { return *_view; }

private:
    void OnInit() override;
    void CompleteBuilding() override;
    void Unlock();
    void UpdateCloneView();

    engine::Ref<engine::Transform> _armorParent;
    CustomEffectData _unlockEffectData;
    engine::Ref<CapsuleBuildingView> _view;
    // `None` holds only until the content is read, where the field is required.
    CloneTargetType _cloneTargetType = CloneTargetType::None;
    // Set up only while the capsule is not built, and cleared on completion.
    ConditionSubscriber _conditionSubscriber;
    ArmorAndWeaponLogic _armorAndWeaponLogic;
};

}  // namespace game
