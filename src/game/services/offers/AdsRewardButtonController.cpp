/*
 * Cycles one HUD button between an offer with a random reward and a pause. OnFrame moves the
 * clocks of `_offer` and starts the next offer once the pause is over, the active condition holds
 * and offers are allowed. StartOffer picks a ready reward and fills the button logic, which learns
 * through a callback whether the offer is running. A successful video leads to GiveReward, which
 * closes the offer and hands out `_currentReward`.
 */
#include "game/services/offers/AdsRewardButtonController.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/helpers/Helper.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/ProgressRVButton.h"
#include "game/ui/hud/UIFactory.h"

namespace game {

void AdsRewardButtonData::Describe(engine::Fields& fields) {
    fields.Optional("Condition", Condition);
    fields.Optional("Icon", Icon);
    fields.Optional("Reward", Reward);
}

void AdsRewardButtonData::Init() {
    _conditionSubscriber = std::make_shared<ConditionSubscriber>();
    _conditionSubscriber->Init(Condition, nullptr, nullptr, nullptr, /*clearOnSceneEnd=*/true);
}

void AdsRewardButtonController::Describe(engine::Fields& fields) {
    _offer.Describe(fields);
    fields.Optional("_adsPlacement", _adsPlacement);
    fields.Optional("_adsSource", _adsSource);
    fields.Optional("_activeCondition", _activeCondition);
    fields.Optional("_rewards", _rewards);
    fields.Optional("_notFindRandomRewardCooldown", _notFindRandomRewardCooldown);
}

void AdsRewardButtonController::Init() {
    _conditionSubscriber.Init(_activeCondition, nullptr, nullptr, nullptr, /*clearOnSceneEnd=*/true);
    // Taken by reference, because Init stores the subscriber in the record itself and IsReady
    // stays false without it.
    for (auto& reward : _rewards) reward.Data.Init();

    _adsButton = UIFactory::Instance().CreateAdsRewardButton();
    const auto isOffered = [this] { return _offer.IsRunning(); };
    _adsButtonLogic.Init(
        *_adsButton, [this] { GiveReward(); }, nullptr, isOffered, _adsPlacement, _adsSource, "", 0);

    // The scene opens with the pause.
    _offer.Finish();
}

void AdsRewardButtonController::OnFrame(float deltaTime) {
    // Life is updated first, so an offer that runs out in this frame no longer moves the bar and
    // the button logic already sees it as ended. A new offer starts last and reaches the button
    // logic in the next frame.
    _offer.UpdateLife(deltaTime);
    if (_offer.IsRunning()) _adsButton->SetProgress(_offer.Age(), _offer.LifeTime());
    _adsButtonLogic.DoUpdate(deltaTime);
    _offer.UpdateCooldown(deltaTime);
    if (CanStartOffer()) StartOffer();
}

bool AdsRewardButtonController::CanStartOffer() const {
    return !_offer.IsRunning() && !_offer.IsCoolingDown() && _conditionSubscriber.IsReady() &&
           AdsController::AreOffersAllowed();
}

void AdsRewardButtonController::StartOffer() {
    const AdsRewardButtonData* picked = PickOffer();
    _currentReward = nullptr;
    // The pointer shares ownership with `Reward` but points at what GetReward returned, so the
    // picked data stays alive as long as the result is in use. If GetReward returns null, the
    // pointer tests as empty and the check below catches it.
    if (picked != nullptr && picked->Reward) _currentReward = {picked->Reward, picked->Reward->GetReward()};
    // A short pause, 1 second by default, keeps a fruitless search from running again every frame.
    if (picked == nullptr || !_currentReward) return _offer.CoolDownFor(_notFindRandomRewardCooldown);

    const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(_currentReward);
    // The id and value have to be in place before SendImpression.
    _adsButtonLogic.SetItemId(itemId);
    _adsButtonLogic.SetValue(value);
    _adsButtonLogic.SetAdditionalText(RewardExtensions::GetText(_currentReward, "<br>"));
    _adsButtonLogic.SetIcon(picked->Icon);
    _adsButtonLogic.SendImpression();
    _offer.Start();
}

const AdsRewardButtonData* AdsRewardButtonController::PickOffer() const {
    // Holds pointers into `_rewards`, so that list must not change while the pick is in use.
    std::vector<const WeightData<AdsRewardButtonData>*> ready;
    for (const auto& reward : _rewards) {
        if (reward.Data.IsReady()) ready.push_back(&reward);
    }
    const auto* picked = Helper::GetRandomByWeight(ready);
    return picked != nullptr ? &picked->Data : nullptr;
}

void AdsRewardButtonController::GiveReward() {
    _offer.Finish();
    RewardManager::TryGiveReward(_currentReward);
}

}  // namespace game
