/*
 * Offers one reward through two buttons, one in the scene and one in the interface, which both end
 * in `Open`. `SetContent` stores the reward and makes the offer available, and `Hide` withdraws
 * it; the buttons read that state from the shared `_isBusy` on each frame. `Init` must run before
 * `SetContent`, or the texts and values reach no button.
 */
#include "game/services/offers/AdsChest.h"

#include "engine/content/Fields.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void AdsChest::Describe(engine::Fields& fields) {
    fields.Required("_scaleUpObject", _scaleUpObject);
    fields.Optional("_adsButtonDummy", _adsButtonDummy);
    fields.Required("_playerChecker", _playerChecker);
    fields.Optional("_uiAdsSource", _uiAdsSource);
}

void AdsChest::Init(const std::string& placement) {
    const UIFactory& factory = UIFactory::Instance();
    // Without a dummy the button is created for the chest's own transform.
    RVButton& spaceButton = factory.CreateAdsButton(_adsButtonDummy ? *_adsButtonDummy : GetTransform()).button;
    RVButton& uiButton = factory.CreateAdsChestButton();

    const auto open = [this] { Open(); };
    const auto isOffered = [this] { return _isBusy; };
    const std::string& spaceSource = AdsController::Settings().SpaceAdsButtonSource;
    _spaceAdsButtonLogic.Init(spaceButton, open, _playerChecker, isOffered, placement, spaceSource, placement, 0);
    // No player checker is passed, so this button does not need the hero near the chest, unlike
    // the one in the scene.
    _uiAdsButtonLogic.Init(uiButton, open, nullptr, isOffered, placement, _uiAdsSource, placement, 0);
}

void AdsChest::SetContent(const ItemInstance& reward, const engine::Sprite* icon) {
    // From here on both buttons may appear at the next update, whether or not `Show` has been
    // called.
    _isBusy = true;
    _reward = reward;
    _spaceAdsButtonLogic.SetAdditionalText("+" + reward.ToStringWithIcon());
    _spaceAdsButtonLogic.SetValue(reward.Count);
    _uiAdsButtonLogic.SetAdditionalText(reward.ToStringWithIcon());
    _uiAdsButtonLogic.SetIcon(icon);
    _uiAdsButtonLogic.SetValue(reward.Count);
}

void AdsChest::Show(bool withAnimation) {
    withAnimation ? _scaleUpObject->ScaleUp() : _scaleUpObject->ForceScaleUp();
}

void AdsChest::Hide(bool withAnimation) {
    // `_reward` is kept, so a video that ends after the chest was hidden still pays out.
    _isBusy = false;
    _spaceAdsButtonLogic.SetAdditionalText("");
    withAnimation ? _scaleUpObject->ScaleDown() : _scaleUpObject->ForceScaleDown();
}

void AdsChest::OnFrame(float deltaTime) {
    _spaceAdsButtonLogic.DoUpdate(deltaTime);
    _uiAdsButtonLogic.DoUpdate(deltaTime);
}

void AdsChest::Open() {
    // Nothing has been put in the chest yet, so there is nothing to give.
    if (_reward.ItemAsset == nullptr) return;
    // The chest may be scaled down by now; it is put at full size at once so that the closing
    // animation has something to shrink.
    Show(/*withAnimation=*/false);
    Hide(/*withAnimation=*/true);
    PickUpCollector& collector = *GameController::Instance().Player().Collector();
    collector.Collect(RewardExtensions::CreateGiveItemsRewardData(_reward), /*clear=*/true);
}

}  // namespace game
