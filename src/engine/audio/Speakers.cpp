/*
 * Plays sounds through SDL_mixer, loading each file on first use and keeping it until the end. A
 * table from channel to source lets `Stop` find what a source is playing.
 */
#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int StereoChannels = 2;
constexpr int BufferSamples = 2048;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

}  // namespace

// A failed opening is remembered in `_isOpen`, which turns the later calls into no-ops.
Speakers::Speakers() : _isOpen(Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, StereoChannels, BufferSamples) == 0) {
    if (!_isOpen) Log::Warning("playing in silence, for want of a sound device: {}", Mix_GetError());
}

Speakers::~Speakers() {
    if (!_isOpen) return;
    // The chunks are freed while the mixer is still open.
    for (const auto& [fileName, sound] : _sounds) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Play(const AudioSource& source, const std::string& fileName, float volume, bool isLoop) {
    if (!_isOpen) return;
    // A source holds one channel at most, so playing again starts over.
    Stop(source);

    Mix_Chunk* sound = Load(fileName);
    const int channel = sound != nullptr ? Mix_PlayChannel(AnyChannel, sound, isLoop ? Forever : 0) : AnyChannel;
    if (channel == AnyChannel) return;
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    // When the mixer hands out a finished channel again, this replaces its old user, whose `Stop`
    // then no longer silences the new sound.
    _channelUsers[channel] = &source;
}

void Speakers::Stop(const AudioSource& source) {
    for (auto& [channel, user] : _channelUsers) {
        if (user != &source) continue;
        Mix_HaltChannel(channel);
        user = nullptr;
    }
}

Mix_Chunk* Speakers::Load(const std::string& fileName) {
    const auto [entry, isNew] = _sounds.emplace(fileName, nullptr);
    // A failure stays in the map as null, so it is logged once and the file is not tried again.
    if (isNew) entry->second = Mix_LoadWAV(fileName.c_str());
    if (isNew && entry->second == nullptr) Log::Error("{} cannot be played: {}", fileName, Mix_GetError());
    return entry->second;
}

}  // namespace engine
