/*
 * Checks when a sound source holds a mixer channel, and that it plays on without a sound device.
 * Band sets the driver before it opens the speakers, and the tests read the result from SDL_mixer,
 * the source or the log.
 */
#include <cstdlib>

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr int AllChannels = -1;

/// Two sources of the shipped sound, on a machine with the given sound driver.
struct Band {
    explicit Band(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // SDL reads the variable when audio is opened, so the speakers can only be made after it
        // is set.
        speakers.emplace();
    }

    support::TestWorld world{R"([{name: First, AudioSource: {sound: Sound/Ambient, loop: true, volume: 0.5}},
                                 {name: Second, AudioSource: {sound: Sound/Ambient, loop: true}}])",
                             {},
                             {},
                             "content"};
    AudioSource& first = world.Get<AudioSource>("First");
    AudioSource& second = world.Get<AudioSource>("Second");
    std::optional<Speakers> speakers;
};

TEST(AudioSource, HoldsOneChannelUntilItIsSwitchedOffOrDestroyed) {
    Band band("dummy");
    band.first.Play();
    band.first.Play();
    EXPECT_EQ(Mix_Playing(AllChannels), 1);
    // A volume of -1 only asks and changes nothing: half of 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    band.second.Play();
    band.first.Owner().SetActive(false);
    // A source whose object is off must not take a channel, so the one still playing is Second's.
    band.first.Play();
    EXPECT_EQ(Mix_Playing(AllChannels), 1);

    band.second.Owner().Destroy();
    band.world.Step();
    EXPECT_EQ(Mix_Playing(AllChannels), 0);
}

TEST(AudioSource, PlaysOnInSilenceWithoutASoundDevice) {
    Band band("none");
    band.first.Play();
    EXPECT_TRUE(band.first.IsPlaying());
    EXPECT_EQ(band.world.log.Count("playing in silence"), 1);
}

}  // namespace
}  // namespace engine
