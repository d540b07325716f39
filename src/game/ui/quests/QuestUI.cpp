/*
 * Ties the quest's events to the HUD panel and the reward window. An update refreshes the text and
 * the bar. A completion marks the strip and, after a delay, tries to open the window and animates
 * the finished step away. A collected reward leads to the next window or brings the panel back.
 */
#include "game/ui/quests/QuestUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleEffect.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/match/quests/IQuestView.h"
#include "game/ui/quests/MiniQuestRewardWindowUI.h"
#include "game/ui/quests/MiniQuestsProgressUI.h"

namespace game {

void QuestUI::Describe(engine::Fields& fields) {
    ActivateView::Describe(fields);
    fields.Required("_canvas", _canvas);
    fields.Optional("_defaultSortingOrder", _defaultSortingOrder);
    fields.Optional("_rewardWindowSortingOrder", _rewardWindowSortingOrder);
    fields.Required("_text", _text);
    fields.Required("_miniQuestsProgressUI", _miniQuestsProgressUI);
    fields.Optional("_miniQuestsProgressAnimator", _miniQuestsProgressAnimator);
    fields.Optional("_showAnimStateName", _showAnimStateName);
    fields.Optional("_hideAnimStateName", _hideAnimStateName);
    fields.Optional("_hideAnimStateTime", _hideAnimStateTime);
    fields.Optional("_completeMiniQuestEffect", _completeMiniQuestEffect);
    fields.Required("_miniQuestRewardWindowUI", _miniQuestRewardWindowUI);
}

void QuestUI::SetContent(std::shared_ptr<IQuestView> questView) {
    _questView = std::move(questView);
    Listen(_questView->OnMiniQuestUpdated(), [this] { UpdateText(); });
    Listen(_questView->OnMiniQuestCompleted(), [this] { OnMiniQuestCompleted(); });
    Listen(_questView->OnMiniQuestCollectReward(), [this] { OnRewardCollected(); });

    _miniQuestsProgressUI->SetContent(_questView);
    Show();
    // Passes itself as the IChangeSortingOrder, so the reward logic can lift this canvas while its
    // window is open.
    _miniQuestRewardWindowUI->SetContent(_questView, *this, _miniQuestsProgressUI);

    // An earlier run may have left a reward uncollected.
    CallAfterWindowDelay([this] { TryShowRewardWindow(); });
}

void QuestUI::SetDefaultOrder() {
    _canvas->SetSortingOrder(_defaultSortingOrder);
}

void QuestUI::SetForwardOrder() {
    _canvas->SetSortingOrder(_rewardWindowSortingOrder);
}

void QuestUI::UpdateText() {
    // A skipped update is not lost, since PlayCompletion calls this again when the animation time
    // is over.
    if (_isDuringComplete) return;
    _text->SetText(_questView->GetMiniQuestProgressText());
    _miniQuestsProgressUI->SetValue(_questView->GetCurrentQuestProgress(), 1);
}

void QuestUI::OnMiniQuestCompleted() {
    _miniQuestsProgressUI->UpdateView();
    // The strip is already up to date, and a completion during the animation starts no second one.
    if (_isDuringComplete) return;
    CallAfterWindowDelay([this] {
        TryShowRewardWindow();
        StartSequence(PlayCompletion());
    });
}

void QuestUI::OnRewardCollected() {
    if (_completeMiniQuestEffect) _completeMiniQuestEffect->Play();
    CallAfterWindowDelay([this] {
        // Several rewards can wait: after one is collected the window opens for the next, and the
        // show animation plays only when it does not open.
        if (!TryShowRewardWindow()) PlayAnimation(_showAnimStateName);
    });
}

engine::Sequence QuestUI::PlayCompletion() {
    _isDuringComplete = true;
    PlayAnimation(_hideAnimStateName);
    co_await engine::Seconds(_hideAnimStateTime);
    _isDuringComplete = false;
    UpdateText();
}

// The animator is optional. Without it PlayCompletion still waits its time and then refreshes the
// text.
void QuestUI::PlayAnimation(const std::string& stateName) {
    if (_miniQuestsProgressAnimator) _miniQuestsProgressAnimator->Play(stateName);
}

bool QuestUI::TryShowRewardWindow() {
    // What is left when the quest ends is the finish window's to hand out.
    if (!_questView->CanCollectRewardMiniQuest() || _questView->IsAllMiniQuestsComplete()) return false;
    _miniQuestRewardWindowUI->Show();
    return true;
}

// The call runs later, so what it checks, such as whether a reward can be collected, is read after
// the delay and not when it was scheduled.
void QuestUI::CallAfterWindowDelay(std::function<void()> call) {
    CallAfter(Facade::Settings().MiniQuestRewardWindowDelay, std::move(call));
}

}  // namespace game
