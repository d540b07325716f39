/*
 * Adds the types of the ads, offers and analytics services to the registry it is given.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/AdsInterstitialTriggers.h"
#include "game/services/ads/AdsSettingsAsset.h"
#include "game/services/ads/FakeInterstitialUI.h"
#include "game/services/ads/FakeRewardedVideoUI.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/offers/AdsBuffButtonController.h"
#include "game/services/offers/AdsBuildingPlaceController.h"
#include "game/services/offers/AdsChest.h"
#include "game/services/offers/AdsChestController.h"
#include "game/services/offers/AdsRewardButtonController.h"
#include "game/services/offers/ProgressRVButton.h"
#include "game/services/offers/RVButton.h"
#include "game/services/offers/RvHand.h"

namespace game {

// AdsBannerLogic, AdLoadRetry and ABManager have no entry: they derive from no engine class, and
// other code builds or calls them directly.
void RegisterServices(engine::Registry& registry) {
    registry.Add<AdsController>();
    registry.Add<AdsInterstitialTriggers>();
    registry.Add<AdsSettingsAsset>();
    // The fake screens are added on every call, with no condition around them.
    registry.Add<FakeInterstitialUI>();
    registry.Add<FakeRewardedVideoUI>();

    registry.Add<AdsBuffButtonController>();
    registry.Add<AdsBuildingPlaceController>();
    registry.Add<AdsChest>();
    registry.Add<AdsChestController>();
    registry.Add<AdsRewardButtonController>();
    registry.Add<ProgressRVButton>();
    registry.Add<RVButton>();
    registry.Add<RvHand>();

    registry.Add<AnalyticsController>();
}

}  // namespace game
