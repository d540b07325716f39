#pragma once

#include "engine/core/Ref.h"
#include "platform/Notices.h"
#include "platform/ads/AdService.h"

namespace platform {

class AdBanner;
class AdCard;

/// Shows a card in place of a video or an interstitial, with the notices that a mediation service would send.
class FullScreenStandIn final : public FullScreenAds {
public:
    FullScreenStandIn(Notices& notices, bool isRewarded) : _notices(notices), _isRewarded(isRewarded) {}

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;

    /// Runs the card, and takes it down once it is closed.
    void Advance(float seconds);

    /// Null when it is not up.
    AdCard* Card() const { return _card.Get(); }

    // For tests.
    bool failsToLoad = false;
    bool failsToDisplay = false;

private:
    Notices& _notices;
    bool _isRewarded;
    bool _isLoaded = false;
    engine::Ref<AdCard> _card;
};

/// Shows a plain strip in place of a banner.
class BannerStandIn final : public BannerAds {
public:
    explicit BannerStandIn(Notices& notices) : _notices(notices) {}

    void Create(const std::string& adUnitId) override;
    void SetBackgroundColor(const std::string& adUnitId, const engine::Color& color) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;

    bool IsOnScreen() const { return _isWanted && _strip; }

private:
    void UpdateStrip();

    Notices& _notices;
    bool _isWanted = false;
    engine::Ref<AdBanner> _strip;
};

/// An ad service that reaches nothing outside the game's window.
class AdStandIn final : public AdService {
public:
    explicit AdStandIn(Notices& notices);

    void SetSdkKey(const std::string& /*key*/) override {}
    void SetKeywords(const std::vector<std::string>& keywords) override;
    void SetTestDevices(const std::vector<std::string>& /*advertisingIds*/) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    FullScreenStandIn& Rewarded() override { return _rewarded; }
    FullScreenStandIn& Interstitial() override { return _interstitial; }
    BannerStandIn& Banner() override { return _banner; }

    void Advance(float seconds);

    /// The card that covers the game, or null.
    AdCard* Card() const;

private:
    Notices& _notices;
    FullScreenStandIn _rewarded;
    FullScreenStandIn _interstitial;
    BannerStandIn _banner;
    bool _isInitialized = false;
};

}  // namespace platform
