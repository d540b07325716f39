/*
 * Passes a described sound to the speakers and remembers that it was started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"
#include "engine/content/Fields.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    fields.Required("sound", _sound);
    fields.Optional("volume", _volume);
    fields.Optional("loop", _loop);
}

void AudioSource::Play() {
    if (_sound == nullptr || !Owner().IsActive()) return;
    // Set before the speakers are looked up, so the answer of `IsPlaying` does not depend on there
    // being any.
    _isPlaying = true;
    if (Speakers::Exists()) Speakers::Current().Play(*this, _sound->FileName(), _volume, _loop);
}

void AudioSource::OnSwitchedOff() {
    _isPlaying = false;
    if (Speakers::Exists()) Speakers::Current().Stop(*this);
}

}  // namespace engine
