#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/startup/PauseHold.h"
#include "game/services/ads/AdLoadRetry.h"

namespace game {

class FakeInterstitialUI;
struct AdsData;

/// Decides whether an interstitial may show, shows it, counts it, and keeps the next one loaded.
class AdsInterstitialLogic {
public:
    /// Stands for the settings' `InterstitialAdsReloadTime`.
    static constexpr std::int64_t DefaultCooldown = -1;

    static bool IsInterstitialPossible();

    /// An interstitial may show only after this moment, in Unix seconds.
    static std::int64_t NextTime();
    static void ResetInterstitialTime(std::int64_t addSeconds = DefaultCooldown);

    static bool IsDisableTemporarily();
    static void SetIsDisableTemporarily(bool isDisabled);

    /// The countdown and the retries run on `host`, which outlives the scenes.
    explicit AdsInterstitialLogic(engine::Component& host);

    /// Once the ad service is initialised.
    void InitializeInterstitialAds();

    /// Shows one at once when forced, else after a countdown. A request that cannot be served now is dropped.
    void ShowInterstitialIfPossible(std::function<void()> onSuccessfully, std::string place, bool isForce);

    /// From the start of an interstitial to its end; in the editor, while its window is open.
    bool IsShowing() const { return _pause.IsTaken() || _fakeWindow; }

private:
    void StartCountdown(AdsData ad);
    void TryInterstitialIfPossible(AdsData ad);
    void ShowFakeInterstitial();
    void InterstitialComplete();
    void EndAd();
    static void LoadInterstitial();

    engine::Component& _host;
    bool _isDuringTryShowing = false;
    AdLoadRetry _retry;
    PauseHold _pause;  ///< Taken while an interstitial covers the game.
    engine::Ref<FakeInterstitialUI> _fakeWindow;
    engine::Subscriptions _notices;
};

}  // namespace game
