#pragma once

#include "engine/core/Event.h"

namespace game {

/// Keeps one banner at the bottom of the screen whenever it is allowed.
class AdsBannerLogic {
public:
    /// Never hides a banner that is up, even when it would no longer be allowed.
    static void TryShowBanner();
    static void HideBanner();
    static bool IsBannerShowing();

    static bool IsDisableTemporarily();
    static void SetIsDisableTemporarily(bool isDisabled);

    /// From here on, every condition broadcast asks for the banner.
    void Init();
    void Clear() { _conditionUpdates.End(); }

    /// Once the ad service is initialised.
    void InitializeBannerAds();

private:
    static bool IsPossible();
    static void OnConditionUpdated() { TryShowBanner(); }

    engine::Subscription _conditionUpdates;
    engine::Subscription _revenueNotices;
};

}  // namespace game
