/*
 * Hides its object on creation, then lets two condition subscribers switch it on and off; with no
 * show conditions it stays hidden.
 */
#include "game/economy/buildings/UpdateVisibilityView.h"

#include "engine/content/Fields.h"

namespace game {

void UpdateVisibilityView::Describe(engine::Fields& fields) {
    fields.Optional("ShowConditionDatas", ShowConditionDatas);
    fields.Optional("HideConditionDatas", HideConditionDatas);
}

void UpdateVisibilityView::OnCreate() {
    const auto show = [this] { Owner().SetActive(true); };
    const auto hide = [this] { Owner().SetActive(false); };
    // Hiding precedes the subscriptions, because a show callback that ran during Init would
    // otherwise be undone here.
    hide();
    if (!ShowConditionDatas.empty()) _showConditionSubscriber.Init(ShowConditionDatas, nullptr, show, nullptr, true);
    if (!HideConditionDatas.empty()) _hideConditionSubscriber.Init(HideConditionDatas, nullptr, hide, nullptr, true);
}

}  // namespace game
