/*
 * Opens and closes the reward window over a paused match and passes its frames on to
 * MiniQuestRewardLogic. OnShow reports the window to UIFactory and takes the pause, and OnHide
 * undoes both. The free button and the watched video both end in Hide.
 */
#include "game/ui/quests/MiniQuestRewardWindowUI.h"

#include "engine/content/Fields.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void MiniQuestRewardWindowUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_data", _data);
    fields.Required("_scaleUpObject", _scaleUpObject);
}

MiniQuestRewardLogic& MiniQuestRewardWindowUI::MiniQuestRewardLogic() {
    if (!_miniQuestRewardLogic.IsInit()) {
        const auto close = [this] { Hide(); };
        _miniQuestRewardLogic.Init(_data, close, close, /*ignoreGameMode=*/false);
    }
    return _miniQuestRewardLogic;
}

void MiniQuestRewardWindowUI::SetContent(std::shared_ptr<IQuestView> questView,
                                         engine::Ref<IChangeSortingOrder> changeSortingOrder,
                                         engine::Ref<MiniQuestsProgressUI> miniQuestsProgressUI) {
    MiniQuestRewardLogic().SetContent(std::move(questView), changeSortingOrder, miniQuestsProgressUI);
}

void MiniQuestRewardWindowUI::OnShow() {
    // Clears what an earlier showing may have left before OnShow starts a new countdown.
    MiniQuestRewardLogic().Clear();
    // Forced down first, so that ScaleUp grows from the small size even when the object was left
    // scaled up.
    _scaleUpObject->ForceScaleDown();
    _scaleUpObject->ScaleUp();
    MiniQuestRewardLogic().OnShow();
    UIFactory::Instance().SetIsWindowShown(*this, true);
    _pause.Take();
}

void MiniQuestRewardWindowUI::OnHide() {
    MiniQuestRewardLogic().Clear();
    UIFactory::Instance().SetIsWindowShown(*this, false);
    _pause.Release();
}

void MiniQuestRewardWindowUI::OnFrame(float /*deltaTime*/) {
    MiniQuestRewardLogic().DoUpdate(engine::Time::UnscaledDeltaTime());
}

}  // namespace game
