/*
 * Runs the window at the end of a match and leaves the reward offer to the shared
 * MiniQuestRewardLogic. Show and Hide mirror each other: both clear that logic, report to
 * UIFactory and take or release the pause. The free button and the watched video lead to the same
 * exit, which hides the window and reloads the map.
 */
#include "game/ui/quests/FinishMatchUI.h"

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"
#include "game/ui/hud/UIFactory.h"

namespace game {

void FinishMatchUI::Describe(engine::Fields& fields) {
    fields.Required("_killsText", _killsText);
    fields.Optional("_showTime", _showTime);
    fields.Required("_data", _data);
}

MiniQuestRewardLogic& FinishMatchUI::MiniQuestRewardLogic() {
    if (!_miniQuestRewardLogic.IsInit()) {
        const auto goOn = [this] { OnNextMatchButtonClicked(); };
        _miniQuestRewardLogic.Init(_data, goOn, goOn, /*ignoreGameMode=*/true);
    }
    return _miniQuestRewardLogic;
}

void FinishMatchUI::SetContent(std::shared_ptr<IQuestView> questView,
                               engine::Ref<IChangeSortingOrder> changeSortingOrder,
                               engine::Ref<MiniQuestsProgressUI> miniQuestsProgressUI) {
    MiniQuestRewardLogic().SetContent(std::move(questView), changeSortingOrder, miniQuestsProgressUI);
}

void FinishMatchUI::Show() {
    MiniQuestRewardLogic().Clear();
    // Set before the object is activated, so that an OnCreate run by the activation does not hide
    // the window again.
    _isShow = true;
    GetTransform().SetLocalScale(engine::Vec3(0));
    Owner().SetActive(true);
    // Grows on the unscaled clock, since the window pauses the game while it opens.
    engine::TweenScale(GetTransform(), engine::Vec3(1), _showTime, {.clock = engine::Clock::Unscaled});

    if (const QuestAsset* quest = QuestsController::GetLastCompletedQuestAsset()) {
        _killsText->SetText(quest->FinishMatchText);
    }
    MiniQuestRewardLogic().OnShow();
    UIFactory::Instance().SetIsWindowShown(*this, true);
    _pause.Take();
}

void FinishMatchUI::OnCreate() {
    SetInstance(*this);
    // Hide also runs on a window that was not shown yet, so its steps must work without a Show
    // before them.
    if (!_isShow) Hide();
}

void FinishMatchUI::OnFrame(float /*deltaTime*/) {
    MiniQuestRewardLogic().DoUpdate(engine::Time::UnscaledDeltaTime());
}

void FinishMatchUI::Hide() {
    Owner().SetActive(false);
    _isShow = false;
    MiniQuestRewardLogic().Clear();
    UIFactory::Instance().SetIsWindowShown(*this, false);
    _pause.Release();
}

void FinishMatchUI::OnNextMatchButtonClicked() {
    Hide();
    MapSwitchManager::Reload();
}

}  // namespace game
