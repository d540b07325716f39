/*
 * Shows the models of a pile whose thresholds the count has reached, and lets a newly shown one
 * grow from nothing to its own size.
 */
#include "game/economy/items/StackView.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/economy/items/ItemAsset.h"

namespace game {

void StackViewData::Describe(engine::Fields& fields) {
    fields.Required("View", View);
    fields.Optional("ShowCount", ShowCount);
}

void StackView::Describe(engine::Fields& fields) {
    fields.Optional("stacks", stacks);
    fields.Optional("_scaleTime", _scaleTime);
}

void StackView::UpdateView(double value) {
    for (StackViewData& step : stacks) {
        // With `ShowCount` values of 0, 10 and 50, a value of 10 shows the first two steps.
        const bool isShown = value >= step.ShowCount;
        // Must be asked before `SetActive`, which would hide that the step is new.
        if (isShown && !step.View->IsActiveSelf()) PopIn(step);
        step.View->SetActive(isShown);
    }
}

void StackView::PopIn(StackViewData& step) const {
    engine::Transform& transform = step.View->GetTransform();
    // Taken once, because a later pop-in could find the scale still in the middle of a tween.
    if (!step.DefaultScale) step.DefaultScale = transform.LocalScale();
    transform.SetLocalScale(engine::Vec3(0));
    engine::TweenScale(transform, *step.DefaultScale, _scaleTime);
}

void ResourceStackView::Describe(engine::Fields& fields) {
    StackView::Describe(fields);
    fields.Required("_itemAsset", _itemAsset);
}

}  // namespace game
