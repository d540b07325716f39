/*
 * Declares three conditions, each tied to its TypeCondition value through ConditionKind, which
 * supplies the TypeCondition method. Two of them refer to an authored asset by pointer, the third
 * carries a plain level number.
 */
#pragma once

#include <string>

#include "game/framework/conditions/ConditionData.h"

namespace game {

// Forward declarations are enough here, since the header only holds and returns pointers to these
// types.
class BuildingAsset;
class CapsuleBuildingAsset;

/// Holds once a building stands.
class BuildingWasBuiltConditionData final : public ConditionKind<TypeCondition::BuildingWasBuilt> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

    const BuildingAsset* Asset() const { return _asset; }

private:
    // A plain pointer, so the condition does not own the building asset; it is null until set.
    const BuildingAsset* _asset = nullptr;
};

/// Holds once a capsule has opened.
class UnlockCapsuleConditionData final : public ConditionKind<TypeCondition::UnlockCapsule> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

private:
    const CapsuleBuildingAsset* _asset = nullptr;
};

/// Holds from a base level on.
class BaseLevelConditionData final : public ConditionKind<TypeCondition::BaseLevel> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

    // Stays at 1 unless something sets it.
    int Level = 1;
};

}  // namespace game
