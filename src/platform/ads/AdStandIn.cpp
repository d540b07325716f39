/*
 * Plays an ad service within the game's own window. Requests post their outcomes to the shared
 * notices, and a placed card or strip takes the ad's place. A full-screen ad goes from Load, whose
 * notice sets the loaded flag, through Show, which uses the flag up and puts the card in place, to
 * Advance, which has to be called for the card to run and be taken down.
 */
#include "platform/ads/AdStandIn.h"

#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "platform/ads/AdViews.h"

namespace platform {
namespace {

constexpr int NoFillError = 1;
constexpr int DisplayError = 2;

// Made-up earnings, in dollars.
constexpr double FullScreenRevenue = 0.01;
constexpr double BannerRevenue = 0.001;

template <class View>
View& PlaceAcrossScenes(std::string_view path) {
    View& view = engine::Resources::LoadTemplate<View>(path).Place();
    view.Owner().KeepAcrossScenes();
    return view;
}

}  // namespace

void FullScreenStandIn::Load(const std::string& adUnitId) {
    _notices.Post([this, adUnitId] {
        _isLoaded = !failsToLoad;
        if (_isLoaded) return OnLoaded.Raise(adUnitId);
        OnLoadFailed.Raise(NoFillError);
    });
}

bool FullScreenStandIn::IsReady(const std::string& /*adUnitId*/) const {
    return _isLoaded;
}

void FullScreenStandIn::Show(const std::string& /*adUnitId*/) {
    // The flag is taken at the call, not when the notice runs, so a second Show with no new Load
    // between them ends in OnDisplayFailed.
    _notices.Post([this, wasLoaded = std::exchange(_isLoaded, false)] {
        if (!wasLoaded || failsToDisplay || _card) return OnDisplayFailed.Raise(DisplayError);
        _card = PlaceAcrossScenes<AdCard>("Platform/AdCard");
        _card->Play(_isRewarded);
        OnDisplayed.Raise();
        OnRevenuePaid.Raise(FullScreenRevenue);
    });
}

void FullScreenStandIn::Advance(float seconds) {
    if (!_card) return;
    if (!_card->IsClosed()) return _card->Advance(seconds);

    // The reward is posted ahead of the hiding, as FullScreenAds promises. A rewarded card closed
    // early posts only OnHidden. The card has to be asked before it is destroyed below.
    if (_card->HasEarnedReward()) _notices.Post([this] { OnReceivedReward.Raise(); });
    _notices.Post([this] { OnHidden.Raise(); });
    _card->Owner().SetActive(false);
    _card->Owner().Destroy();
    _card = nullptr;
}

void BannerStandIn::Create(const std::string& /*adUnitId*/) {
    if (!_strip) _strip = PlaceAcrossScenes<AdBanner>("Platform/AdBanner");
    UpdateStrip();
}

void BannerStandIn::SetBackgroundColor(const std::string& /*adUnitId*/, const engine::Color& color) {
    if (_strip) _strip->SetBackgroundColor(color);
}

void BannerStandIn::Show(const std::string& /*adUnitId*/) {
    _isWanted = true;
    UpdateStrip();
}

void BannerStandIn::Hide(const std::string& /*adUnitId*/) {
    _isWanted = false;
    UpdateStrip();
}

void BannerStandIn::UpdateStrip() {
    if (!_strip) return;
    _strip->Owner().SetActive(_isWanted);
    // Every update that finds the strip wanted pays again: Show before Create pays once, when the
    // strip is made, and a repeated Show pays once more.
    if (_isWanted) _notices.Post([this] { OnRevenuePaid.Raise(BannerRevenue); });
}

AdStandIn::AdStandIn(Notices& notices)
    : _notices(notices), _rewarded(notices, true), _interstitial(notices, false), _banner(notices) {}

void AdStandIn::SetKeywords(const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) engine::Log::Info("ad service: keyword {}", keyword);
}

void AdStandIn::Initialize() {
    _notices.Post([this] {
        _isInitialized = true;
        OnInitialized.Raise("not needed");
    });
}

void AdStandIn::Advance(float seconds) {
    _rewarded.Advance(seconds);
    _interstitial.Advance(seconds);
}

AdCard* AdStandIn::Card() const {
    return _rewarded.Card() != nullptr ? _rewarded.Card() : _interstitial.Card();
}

}  // namespace platform
