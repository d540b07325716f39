/*
 * Starts a sound if it has a source and the player's saved switch for its type is on. A source of
 * type None matches neither switch, so it plays whatever they say.
 */
#include "game/framework/bootstrap/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"

namespace game {

void AudioSourceData::Describe(engine::Fields& fields) {
    fields.Optional("AudioSource", AudioSource);
    fields.Optional("AudioSourceType", AudioSourceType);
}

void AudioController::Describe(engine::Fields& fields) {
    fields.Optional("_ambientAudio", _ambientAudio);
}

void AudioController::TryStartSound(const AudioSourceData& data) {
    if (!data.AudioSource) return;
    // The switches are read at each call, so a later change affects the next start, not a sound
    // that is already playing.
    const SettingsState& settings = Facade::State().SettingsState;
    if (data.AudioSourceType == AudioSourceType::Music && !settings.IsMusicActive) return;
    if (data.AudioSourceType == AudioSourceType::Sound && !settings.IsSoundActive) return;
    data.AudioSource->Play();
}

}  // namespace game
