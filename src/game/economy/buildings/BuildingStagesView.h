#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/conditions/ConditionSubscriber.h"

namespace game {

class IGetProgress;
class NeedActivateView;

/// A building's look: the parts that pop up when it is built, and what comes and goes along with them.
class BuildingStagesView final : public engine::Component {
public:
    static constexpr float ActivateEndViewsDelay = 1.1f;

    /// Everything was hidden for good.
    engine::Event<> OnHideAll;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init(engine::Ref<const IGetProgress> getProgress,
              const std::vector<std::shared_ptr<ConditionData>>& hideConditionDatas);

    /// Shows the parts that the progress has reached: at once when loading, else with a pop.
    void CheckNextStage(bool isLoading);

private:
    bool TryShowBuildingOnStart();
    void Finish(float endViewsDelay);
    static engine::Sequence ActivateEndViews(engine::Ref<BuildingStagesView> self,
                                             std::vector<engine::Ref<NeedActivateView>> views, float delay);
    void HideAfterBuildViews() const;
    void HideAll();

    std::vector<engine::Ref<engine::Object>> _buildingParts;
    std::vector<engine::Ref<NeedActivateView>> _endActivateViews;
    std::vector<engine::Ref<engine::Object>> _hideAfterBuildViews;
    std::vector<engine::Ref<engine::Object>> _hideExternalViews;
    std::size_t _currentStageIndex = 0;
    float _currentPercent = -1;
    engine::Ref<const IGetProgress> _getProgress;
    bool _wasNeedActivation = false;
    bool _wasHideAll = false;
    ConditionSubscriber _hideSubscriber;
};

}  // namespace game
