/*
 * Puts one randomly picked buff of the current quest on a button and grants it once the video is
 * watched. `Init` ties the button to `_offer`, whose running state decides whether the button may
 * show. `ShowButton` picks and presents a buff, `OnFrame` ages or withdraws the offer, and
 * `GiveBuff` ends it.
 */
#include "game/services/offers/AdsBuffButtonController.h"

#include <vector>

#include "engine/content/Fields.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/statistics/StatisticController.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/quests/QuestsController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/offers/AdsBuffButtonDatas.h"
#include "game/ui/hud/UIFactory.h"

namespace game {

namespace {

constexpr const char* AdsPlacement = "buff_button";

bool CanAdd(const BuffAsset* buff) {
    return buff != nullptr && BuffController::Instance().CanAddBuff(*buff);
}

}  // namespace

void AdsBuffButtonController::Describe(engine::Fields& fields) {
    _offer.Describe(fields);
    fields.Optional("_source", _source);
}

void AdsBuffButtonController::Init() {
    RVButton& button = UIFactory::Instance().CreateAdsBuffButton();
    const auto isOffered = [this] { return _offer.IsRunning(); };
    // The item id and the value are blank here because `Present` sets them for each pick.
    _adsButtonLogic.Init(
        button, [this] { GiveBuff(); }, nullptr, isOffered, AdsPlacement, _source, "", 0);

    // Without a current quest `_datas` stays null, and `TryStartOffer` then refuses to start
    // anything.
    if (const QuestAsset* quest = QuestsController::Instance().TryGetCurrentQuestAsset()) {
        _datas = &quest->AdsBuffButtonDatas;
    }
    Listen(BuffController::Instance().OnBuffAdded, [this](const BuffAsset& /*added*/) { OnBuffAdded(); });
}

void AdsBuffButtonController::ShowButton() {
    if (TryStartOffer()) _offer.Start();
}

void AdsBuffButtonController::OnFrame(float deltaTime) {
    // Withdrawal and ageing come before the button's update, which asks whether the offer is
    // running, so the button reacts in the same frame.
    if (!_isBuffReady) _offer.Withdraw();
    _offer.UpdateLife(deltaTime);
    _adsButtonLogic.DoUpdate(deltaTime);
    _offer.UpdateCooldown(deltaTime);
}

bool AdsBuffButtonController::TryStartOffer() {
    if (_offer.IsRunning()) return true;
    if (_datas == nullptr || !AdsController::AreOffersAllowed() || _offer.IsCoolingDown()) return false;

    const AdsBuffButtonData* picked = PickOffer();
    // Leaving here keeps the previous buff and its view untouched.
    if (picked == nullptr) return false;
    _isBuffReady = true;
    _currentBuff = picked->BuffAsset;
    Present(*picked);
    return true;
}

const AdsBuffButtonData* AdsBuffButtonController::PickOffer() const {
    std::vector<const AdsBuffButtonData*> candidates;
    for (const AdsBuffButtonData& data : _datas->Datas) {
        // Filtering before the draw means that a buff which cannot be added now never takes up a
        // share of the weights.
        if (CanAdd(data.BuffAsset)) candidates.push_back(&data);
    }
    return Helper::GetRandomByWeight(candidates);
}

void AdsBuffButtonController::Present(const AdsBuffButtonData& offer) {
    if (_currentBuffView) _currentBuffView->Destroy();

    const BuffAsset& buff = *offer.BuffAsset;
    _adsButtonLogic.SetItemId(buff.Id);
    _adsButtonLogic.SetValue(buff.AnalyticsValue);
    _adsButtonLogic.SetIcon(buff.Icon);
    _adsButtonLogic.SetAdditionalText(buff.GetAdditionalText());

    const auto viewParent = _adsButtonLogic.DummyAdditiveViewButton();
    if (offer.ViewPrefab && viewParent) _currentBuffView = offer.ViewPrefab.Place({.parent = viewParent});

    // Comes last, so that the button already carries the new item id and value.
    _adsButtonLogic.SendImpression();
}

void AdsBuffButtonController::OnBuffAdded() {
    // Adding one buff can rule out another, so the offered one is tested again; `OnFrame`
    // withdraws the offer if it fails.
    if (_offer.IsRunning()) _isBuffReady = CanAdd(_currentBuff);
}

void AdsBuffButtonController::GiveBuff() {
    // The offer ends even if the buff became impossible to add while the video played.
    _offer.Finish();
    if (!CanAdd(_currentBuff)) return;
    BuffController::Instance().AddBuff(*_currentBuff);
    StatisticController::Instance().AddBuff(*_currentBuff);
}

}  // namespace game
