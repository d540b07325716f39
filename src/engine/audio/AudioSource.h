#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A WAV file.
class Sound final : public FileAsset {};

/// Plays a sound, without a place in the world. It falls silent when it is switched off.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the beginning.
    void Play();

    /// It was started and not switched off since, whether or not there is anything to hear it with.
    bool IsPlaying() const { return _isPlaying; }

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOff() override;

    const Sound* _sound = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _isPlaying = false;
};

}  // namespace engine
