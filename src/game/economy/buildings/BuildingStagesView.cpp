/*
 * Shows a building's parts step by step as a progress value rises, and swaps the surrounding
 * objects once the last part is up. Init comes first, since it stores the progress source that
 * CheckNextStage reads. Both the loading path and the stepwise path end in Finish, which starts
 * the end views and hides the objects that belong to the unbuilt state. HideAll overrides all this
 * for good through `_wasHideAll`.
 */
#include "game/economy/buildings/BuildingStagesView.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "game/combat/ai/NeedActivateView.h"
#include "game/economy/buildings/IGetProgress.h"
#include "game/framework/core/CoroutineController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/TransformExtensions.h"
#include "game/framework/settings/GeneralSettings.h"

namespace game {

namespace {

// Pops a part up from nothing to its authored size. The scale is read before it is zeroed, since
// it is the tween's target, and zeroed before the part is activated, so that the part doesn't
// appear at full size first.
void ShowNewStage(engine::Object& part) {
    const GeneralSettings& settings = Facade::Settings();
    engine::Transform& transform = part.GetTransform();
    const engine::Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(engine::Vec3(0));
    part.SetActive(true);
    engine::TweenScale(transform, scale, settings.StagesScaleTime, {.curve = settings.StagesTweenType});
}

}  // namespace

void BuildingStagesView::Describe(engine::Fields& fields) {
    fields.Optional("_buildingParts", _buildingParts);
    fields.Optional("_endActivateViews", _endActivateViews);
    fields.Optional("_hideAfterBuildViews", _hideAfterBuildViews);
    fields.Optional("_hideExternalViews", _hideExternalViews);
}

// An empty entry among the views that start once the building is up, or among those that it hides then, logs an
// error, and the views after an empty one to start never start. The parts and the outer views pass over empty entries.
void BuildingStagesView::Check(engine::Mistakes& mistakes) const {
    if (std::ranges::find(_endActivateViews, nullptr) != _endActivateViews.end()) {
        mistakes.Add(Source(), "_endActivateViews has an empty entry");
    }
    if (std::ranges::find(_hideAfterBuildViews, nullptr) != _hideAfterBuildViews.end()) {
        mistakes.Add(Source(), "_hideAfterBuildViews has an empty entry");
    }
}

void BuildingStagesView::Init(engine::Ref<const IGetProgress> getProgress,
                              const std::vector<std::shared_ptr<ConditionData>>& hideConditionDatas) {
    _getProgress = getProgress;
    if (!hideConditionDatas.empty()) {
        const auto hideAll = [this] { HideAll(); };
        // Subscribing comes before anything is shown. If the conditions are ready already and
        // HideAll runs within this call, the test of `_wasHideAll` below ends Init and nothing
        // hidden is shown again.
        _hideSubscriber.Init(hideConditionDatas, nullptr, hideAll, nullptr, true);
    }
    if (_wasHideAll || TryShowBuildingOnStart()) return;

    TransformExtensions::SetActive(_buildingParts, false);
    // The source may be partly complete when the scene loads, so the parts reached so far come
    // back without a pop.
    CheckNextStage(true);
}

void BuildingStagesView::CheckNextStage(bool isLoading) {
    const std::size_t count = _buildingParts.size();
    // This also covers a view without parts, for which the thresholds below would divide by zero.
    if (_wasHideAll || _currentStageIndex >= count) return;
    const float progress = _getProgress->GetProgress();
    if (progress == _currentPercent) return;
    _currentPercent = progress;

    // Part i appears at (i + 1) / count. With 4 parts, a progress of 0.5 passes 0.25 and 0.5, so
    // one call shows parts 0 and 1 and leaves the index at 2. A jump from 0 to 1 shows them all in
    // one call.
    while (progress >= static_cast<float>(_currentStageIndex + 1) / static_cast<float>(count)) {
        if (engine::Object* part = _buildingParts[_currentStageIndex].Get()) {
            isLoading ? part->SetActive(true) : ShowNewStage(*part);
        }
        // An empty entry still uses up its stage, so the thresholds of the other parts stay the
        // same.
        if (++_currentStageIndex == count) return Finish(isLoading ? 0 : ActivateEndViewsDelay);
    }
}

bool BuildingStagesView::TryShowBuildingOnStart() {
    const float progress = _getProgress->GetProgress();
    if (progress < 1) return false;
    // The parts stay as the scene has them and the stage index stays 0. Storing the progress makes
    // a later CheckNextStage with the same value return early rather than pop up the parts again.
    _currentPercent = progress;
    Finish(0);
    return true;
}

void BuildingStagesView::Finish(float endViewsDelay) {
    if (!_wasNeedActivation) {
        CoroutineController::Instance().StartChildCoroutine(ActivateEndViews(*this, _endActivateViews, endViewsDelay));
    }
    HideAfterBuildViews();
}

// Hosted by the scene rather than by the view, so that the views start even when the building is gone by then.
engine::Sequence BuildingStagesView::ActivateEndViews(engine::Ref<BuildingStagesView> self,
                                                      std::vector<engine::Ref<NeedActivateView>> views, float delay) {
    // The view may be destroyed during this wait. The list is therefore a copy held by the
    // coroutine, and `self` is tested before its flag is set.
    co_await engine::Seconds(delay);
    for (const auto& view : views) view->Init();
    if (self) self->_wasNeedActivation = true;
}

void BuildingStagesView::HideAfterBuildViews() const {
    for (const auto& view : _hideAfterBuildViews) {
        if (view) {
            view->SetActive(false);
            continue;
        }
        const engine::Object* parent = Owner().Parent();
        engine::Log::Error("hideAfterBuildView is null. Parent Name = {}", parent != nullptr ? parent->Name() : "");
    }
}

void BuildingStagesView::HideAll() {
    // Set first, so that a CheckNextStage from here on shows nothing. The event comes last, when
    // its listeners find everything hidden.
    _wasHideAll = true;
    TransformExtensions::SetActive(_buildingParts, false);
    HideAfterBuildViews();
    TransformExtensions::SetActive(_hideExternalViews, false);
    OnHideAll.Raise();
}

}  // namespace game
