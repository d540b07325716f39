#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace platform {

/// Rewarded videos or interstitials. Notices arrive as a later frame begins, never inside the call that caused them.
class FullScreenAds {
public:
    virtual ~FullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    engine::Event<const std::string&> OnLoaded;  ///< With the ad unit's id.
    engine::Event<int> OnLoadFailed;             ///< With an error code.
    engine::Event<int> OnDisplayFailed;          ///< With an error code.
    engine::Event<> OnDisplayed;
    engine::Event<> OnClicked;
    engine::Event<double> OnRevenuePaid;
    engine::Event<> OnReceivedReward;  ///< Only for a rewarded video that was watched to its end, before `OnHidden`.
    engine::Event<> OnHidden;
};

/// The banner at the bottom centre of the screen.
class BannerAds {
public:
    virtual ~BannerAds() = default;

    virtual void Create(const std::string& adUnitId) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, const engine::Color& color) = 0;

    /// A banner that is asked for before it is created appears when it is.
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;

    engine::Event<double> OnRevenuePaid;
};

/// The ad-mediation service.
class AdService : public engine::Service<AdService> {
public:
    AdService() = default;
    virtual ~AdService() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual FullScreenAds& Rewarded() = 0;
    virtual FullScreenAds& Interstitial() = 0;
    virtual BannerAds& Banner() = 0;

    engine::Event<const std::string&> OnInitialized;  ///< With the state of the service's own consent dialog.
};

}  // namespace platform
