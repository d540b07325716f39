#pragma once

#include <cstdint>
#include <string>

#include "game/framework/core/Singleton.h"

namespace game {

/// Asks for an interstitial long after the last ad, while the player is idle, and when a window closes.
class AdsInterstitialTriggers final : public Singleton<AdsInterstitialTriggers> {
public:
    void TryCallInterstitialAfterHideWindow();

private:
    void OnFrame(float deltaTime) override;

    void UpdateTimeTrigger();
    void UpdateIdleTrigger(float deltaTime);
    void Request(std::string place, bool isForce);
    void ResetIdle();

    float _currentTimeIdle = 0;
    float _delayTryCallInterstitial = 1;  ///< Seconds between two requests while the player stays idle.
    float _currentDelayTryCallInterstitial = 0;
};

}  // namespace game
