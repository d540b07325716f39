#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/startup/PauseHold.h"
#include "game/services/ads/AdLoadRetry.h"

namespace game {

class FakeRewardedVideoUI;

/// The one way to show a rewarded video. It counts and reports the video, and keeps the next one loaded.
class AdsRewardedLogic {
public:
    static bool IsRewardedVideoReady();
    static void LoadRewardedAd();

    /// The retries run on `host`, which outlives the scenes.
    explicit AdsRewardedLogic(engine::Component& host);

    /// Starts waiting for the conditions of rewarded offers.
    void Init();

    /// Once true, it stays true.
    bool IsConditionReady() const { return _conditionSubscriber.IsReady(); }

    /// Once the ad service is initialised.
    void InitializeRewardedAds();

    /// Does nothing when no video is loaded or another full-screen ad is up. `onSuccessfully` runs only if the video
    /// grants its reward.
    void ActivateWithRewardedVideo(std::function<void()> onSuccessfully, std::string placementName, std::string source,
                                   std::string itemId, double value, bool withoutConditions);

    /// From the request of a video to its reward or its close; in the editor, while its window is open.
    bool IsShowing() const { return _pause.IsTaken() || _fakeWindow; }

private:
    void RewardedAdComplete();
    void RewardedAdDismiss();
    void ShowFakeRewardedVideo();
    void CloseFakeWindow();

    AdLoadRetry _retry;
    PauseHold _pause;  ///< Taken while a video covers the game.
    ConditionSubscriber _conditionSubscriber;
    engine::Ref<FakeRewardedVideoUI> _fakeWindow;
    engine::Subscriptions _notices;
};

}  // namespace game
