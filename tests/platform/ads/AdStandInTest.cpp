#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "platform/Notices.h"
#include "platform/RegisterPlatform.h"
#include "platform/ads/AdStandIn.h"
#include "platform/ads/AdViews.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

engine::Registry PlatformRegistry() {
    engine::Registry registry;
    RegisterPlatform(registry);
    return registry;
}

class AdStandInTest : public testing::Test {
protected:
    AdStandInTest() {
        Record(video.OnLoaded, "loaded");
        Record(video.OnLoadFailed, "load failed");
        Record(video.OnDisplayFailed, "display failed");
        Record(video.OnDisplayed, "displayed");
        Record(video.OnRevenuePaid, "revenue");
        Record(video.OnReceivedReward, "reward");
        Record(video.OnHidden, "hidden");
    }

    template <class AnyEvent>
    void Record(AnyEvent& event, const char* name) {
        subscriptions += event.Subscribe([this, name](const auto&...) { heard.emplace_back(name); });
    }

    /// The notices of one frame.
    std::vector<std::string> Pass(float seconds = 0) {
        // Notices must wait for Deliver; one that arrived during the call itself would already be
        // in the list.
        EXPECT_THAT(heard, IsEmpty()) << "a notice came inside the call that caused it";
        ads.Advance(seconds);
        notices.Deliver();
        world.application.RunFrame(seconds);
        // Hands over the names and empties the list, ready for the next check.
        return std::exchange(heard, {});
    }

    std::vector<std::string> WatchAndClose(float seconds) {
        video.Load("unit");
        EXPECT_THAT(Pass(), ElementsAre("loaded"));
        video.Show("unit");
        EXPECT_THAT(Pass(), ElementsAre("displayed", "revenue"));
        // A video is used up by showing it and has to be loaded again.
        EXPECT_FALSE(video.IsReady("unit"));
        engine::Input::Current().Tap(ads.Card()->CloseButton().ScreenBox().Center());
        // The time passes before the frame handles the tap, so the card closes after the given
        // seconds, and its notices follow in the next pass.
        EXPECT_THAT(Pass(seconds), IsEmpty());
        return Pass();
    }

    support::TestWorld world{"[]", {}, PlatformRegistry(), "content"};
    Notices notices;
    // The order of these members matters: the ads need the notices, and the video belongs to the
    // ads. The subscriptions come last and so are destroyed first, before the list they write to.
    AdStandIn ads{notices};
    FullScreenStandIn& video = ads.Rewarded();
    std::vector<std::string> heard;
    engine::Subscriptions subscriptions;
};

TEST_F(AdStandInTest, OnlyAVideoWatchedToItsEndRewards) {
    EXPECT_THAT(WatchAndClose(1), ElementsAre("hidden"));
    // Five seconds are enough to earn the reward, which is announced before the video is hidden;
    // one second is not.
    EXPECT_THAT(WatchAndClose(5), ElementsAre("reward", "hidden"));
    EXPECT_EQ(ads.Card(), nullptr);
}

TEST_F(AdStandInTest, WhatWasNotLoadedIsNotShown) {
    video.failsToLoad = true;
    video.Load("unit");
    EXPECT_THAT(Pass(), ElementsAre("load failed"));
    // Showing without a loaded video still gives an answer, so a caller is not left waiting.
    video.Show("unit");
    EXPECT_THAT(Pass(), ElementsAre("display failed"));
    EXPECT_EQ(ads.Card(), nullptr);
}

}  // namespace
}  // namespace platform
