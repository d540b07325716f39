#pragma once

#include <string>

#include "game/framework/conditions/ConditionData.h"

namespace game {

/// Always holds.
class DummyConditionData final : public ConditionKind<TypeCondition::Dummy> {
public:
    bool IsReady() const override { return true; }
    std::string GetTextCondition() const override { return "dummy condition"; }
    std::string GetExtendedTextCondition() const override { return "dummy extended condition"; }
};

/// Stands in for a building place's unlock condition while a scene is being made.
class TestLockBuildingPlaceConditionData final : public ConditionKind<TypeCondition::TestLockBuildingPlace> {
public:
    bool IsReady() const override { return true; }
    std::string GetTextCondition() const override { return "LOCK building place"; }
};

/// Stands in for a building place's show condition while a scene is being made.
class TestShowBuildingPlaceConditionData final : public ConditionKind<TypeCondition::TestShowBuildingPlace> {
public:
    bool IsReady() const override { return true; }
    std::string GetTextCondition() const override { return "SHOW building place"; }
};

/// Holds while the banner and the interstitials are on or off as it says.
class AdsConditionData final : public ConditionKind<TypeCondition::Ads> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override { return "Ads"; }

private:
    bool _hasBanner = false;
    bool _hasInterstitial = false;
};

}  // namespace game
