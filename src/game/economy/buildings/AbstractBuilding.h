#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/buildings/IGetProgress.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/bootstrap/IPostInit.h"
#include "game/framework/conditions/ConditionSubscriber.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class BuildingAsset;
class BuildingPlace;
class BuildingStagesView;
struct BuildingPlaceState;
struct BuildingState;

/// Carries a building from the scene's start through its payment to its completion. A kind derives from it through
/// `Building`, and starts what it does in `OnInit` when it was built before, else in `OnBuildingComplete`.
class AbstractBuilding : public engine::Component, public IPostInit, public IGetProgress {
public:
    void Describe(engine::Fields& fields) override;

    void Init() final;

    virtual const BuildingAsset& Asset() const = 0;

    /// What it yields each second once built. The content check may ask before the asset is set.
    virtual ItemInstance Income() const = 0;

    bool IsBuilt() const;
    bool IsHideAll() const;

    /// 1 when built and 0 until then.
    float GetProgress() const final { return IsBuilt() ? 1 : 0; }

    /// Empty for a building that is not for sale.
    engine::Ref<BuildingPlace> Place() const { return _buildingPlace; }

    void Check(engine::Mistakes& mistakes) const override;

protected:
    // An override of one of these calls the base's first.
    virtual void OnInit();
    virtual void OnBuildingComplete();
    virtual void OnHideAll() {}

    virtual void CompleteBuilding() { OnBuildingComplete(); }
    virtual void Clear() {}

    /// The kinds do their per-frame work here, which is not called before `OnInit` has run through.
    virtual void DoUpdate(float /*deltaTime*/) {}

private:
    virtual std::shared_ptr<BuildingState> SavedState() const = 0;

    void OnCreate() final;
    void OnFrame(float deltaTime) final;
    void OnDestroy() final { Clear(); }

    void Prepare();
    void TryInitPrice(BuildingPlaceState& place) const;
    void TryCompleteBuilding(const BuildingAsset& bought);
    void TryAddPassiveIncome() const;

    bool _isBuildByDefault = false;  ///< It completes for free once `_buildByConditionData` is ready.
    std::shared_ptr<ConditionData> _buildByConditionData;
    engine::Ref<engine::ParticleEffect> _placeBuildingEffect;
    engine::Ref<BuildingStagesView> _stagesView;
    engine::Ref<BuildingPlace> _buildingPlace;
    ConditionSubscriber _buildByConditionSubscriber;
    bool _isInit = false;
};

}  // namespace game
