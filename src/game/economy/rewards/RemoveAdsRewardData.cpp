/*
 * Sets the two saved flags that disable ads and takes down the banner at once; the context is not
 * used, so no effect is shown.
 */
#include "game/economy/rewards/RemoveAdsRewardData.h"

#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"
#include "game/services/ads/AdsBannerLogic.h"

namespace game {

void RemoveAdsRewardData::GiveReward() {
    GeneralState& state = Facade::State().GeneralState;
    state.IsBannerAdsDisabled = true;
    AdsBannerLogic::HideBanner();
    state.IsInterstitialAdsDisabled = true;
}

}  // namespace game
