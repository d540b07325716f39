#pragma once

#include "game/framework/core/Singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class AudioSourceType { None, Sound, Music };

/// A sound player, and which of the player's switches it obeys.
struct AudioSourceData {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::AudioSource> AudioSource;
    game::AudioSourceType AudioSourceType = game::AudioSourceType::None;
};

/// Plays what the player has not switched off.
class AudioController final : public Singleton<AudioController> {
public:
    void Describe(engine::Fields& fields) override;

    const AudioSourceData& AmbientAudio() const { return _ambientAudio; }
    void TryStartSound(const AudioSourceData& data);

private:
    AudioSourceData _ambientAudio;
};

}  // namespace game
