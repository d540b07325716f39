/*
 * Offers a mini-quest's reward for a video first and for free afterwards, on behalf of the window
 * that owns it. OnShow starts the countdown; DoUpdate runs it down and then a short wait, after
 * which the free button appears. Either button collects through the quest view and then calls the
 * owner's callback. Init must come first, since the other steps use the elements it copies into
 * _data.
 */
#include "game/ui/quests/MiniQuestRewardLogic.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/maps/FadeBackgroundUI.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/quests/IQuestView.h"
#include "game/services/offers/ProgressRVButton.h"
#include "game/ui/quests/IChangeSortingOrder.h"
#include "game/ui/quests/MiniQuestsProgressUI.h"
#include "game/ui/views/RewardItemCell.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void MiniQuestRewardWindowData::Describe(engine::Fields& fields) {
    fields.Required("RewardItemCell", RewardItemCell);
    fields.Required("AdsRewardButton", AdsRewardButton);
    fields.Required("GeneralRewardButton", GeneralRewardButton);
    fields.Required("FadeBackgroundUI", FadeBackgroundUI);
    fields.Optional("AdsButtonTime", AdsButtonTime);
    fields.Optional("HideAdsButtonTime", HideAdsButtonTime);
    fields.Optional("Placement", Placement);
    fields.Optional("Source", Source);
}

void MiniQuestRewardLogic::Init(const MiniQuestRewardWindowData& data, std::function<void()> onGeneralButtonClicked,
                                std::function<void()> onRewardVideoComplete, bool ignoreGameMode) {
    if (_isInit) return;
    _isInit = true;
    _data = data;
    _onGeneralButtonClicked = std::move(onGeneralButtonClicked);
    _onRewardVideoComplete = std::move(onRewardVideoComplete);

    _data.AdsRewardButton->Init();
    // The callbacks capture this, so the object must stay at its address once it is initialised.
    _adsButtonLogic.Init(
        *_data.AdsRewardButton, [this] { OnRewardVideoComplete(); }, nullptr, [this] { return _canShowAdsButton; },
        _data.Placement, _data.Source, StatisticController::GetLastMiniQuestCompleted(), 0);
    _adsButtonLogic.IgnoreAdsRewardedCondition();
    if (ignoreGameMode) _adsButtonLogic.IgnoreGameMode();

    _generalButtonClick = _data.GeneralRewardButton->OnClick.Subscribe([this] { OnGeneralButtonClicked(); });
}

void MiniQuestRewardLogic::SetContent(std::shared_ptr<IQuestView> questView,
                                      engine::Ref<IChangeSortingOrder> changeSortingOrder,
                                      engine::Ref<MiniQuestsProgressUI> miniQuestsProgress) {
    _questView = std::move(questView);
    _changeSortingOrder = changeSortingOrder;
    _miniQuestsProgress = miniQuestsProgress;
    UpdateRewardCell();
}

void MiniQuestRewardLogic::OnShow() {
    UpdateRewardCell();
    _data.GeneralRewardButton->Owner().SetActive(false);
    _data.FadeBackgroundUI->StartFadeIn();
    if (_changeSortingOrder) _changeSortingOrder->SetForwardOrder();
    if (_miniQuestsProgress) _miniQuestsProgress->ScaleUpObject().ScaleUp();

    // The last completed mini-quest may have changed since Init, so the id is set again before the
    // impression is sent.
    _adsButtonLogic.SetItemId(StatisticController::GetLastMiniQuestCompleted());
    _adsButtonLogic.SendImpression();
    _canShowAdsButton = true;
    _currentAdsTime = _data.AdsButtonTime;
    // A step of zero seconds draws the empty progress at once instead of a frame later. With
    // AdsButtonTime at 0 it also ends the offer here.
    UpdateAdsOffer(0);
}

void MiniQuestRewardLogic::DoUpdate(float deltaTime) {
    _adsButtonLogic.DoUpdate(deltaTime);
    UpdateAdsOffer(deltaTime);
    _showGeneralButtonLogic.TryUpdateWait(deltaTime, [this] { _data.GeneralRewardButton->Owner().SetActive(true); });
}

// Ends the offer and clears the wait for the free button. The flag drops before
// UpdateAdsButtonView, so the button's condition already answers false there. The last two refs
// are empty until SetContent, and a window can call Clear earlier than that.
void MiniQuestRewardLogic::Clear() {
    _canShowAdsButton = false;
    _showGeneralButtonLogic.Clear();
    _data.FadeBackgroundUI->StartFadeOut();
    _adsButtonLogic.UpdateAdsButtonView();
    if (_changeSortingOrder) _changeSortingOrder->SetDefaultOrder();
    if (_miniQuestsProgress) _miniQuestsProgress->ScaleUpObject().ScaleDown();
}

void MiniQuestRewardLogic::UpdateRewardCell() {
    if (_questView)
        RewardExtensions::UpdateRewardItemCell(_data.RewardItemCell.Get(), _questView->GetCurrentRewardData());
}

void MiniQuestRewardLogic::UpdateAdsOffer(float deltaTime) {
    if (!_canShowAdsButton) return;
    _currentAdsTime -= deltaTime;
    // Counts up while the time left counts down: with AdsButtonTime at 3 and 2 seconds left, the
    // progress is 1 of 3.
    _data.AdsRewardButton->SetProgress(_data.AdsButtonTime - _currentAdsTime, _data.AdsButtonTime);
    if (_currentAdsTime > 0) return;

    _canShowAdsButton = false;
    // By the default times the free button follows about 3 + 1 = 4 seconds after the window opens.
    _showGeneralButtonLogic.SetMaxWaitTime(_data.HideAdsButtonTime);
    _showGeneralButtonLogic.Start();
}

void MiniQuestRewardLogic::OnRewardVideoComplete() {
    // Collects before the callback, which hides the window and may reload the map.
    if (_questView) _questView->CollectRewardMiniQuest(MiniQuestGiveRewardType::ByClick);
    _onRewardVideoComplete();
}

void MiniQuestRewardLogic::OnGeneralButtonClicked() {
    // With nothing to collect, the click still goes on to the callback and closes the window.
    if (_questView && _questView->CanCollectRewardMiniQuest()) {
        _questView->CollectRewardMiniQuest(MiniQuestGiveRewardType::Auto);
    }
    _onGeneralButtonClicked();
}

}  // namespace game
