/*
 * Reads a clip's fields from content and checks the rules that Playback relies on.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Fields.h"

namespace engine {

void AnimationClip::Describe(Fields& fields) {
    fields.Optional("length", length);
    fields.Optional("loop", isLooping);
    fields.Optional("events", events);
    fields.Optional("joints", joints);
}

void AnimationClip::Check(Mistakes& mistakes) const {
    // Playback::Run divides by the length.
    if (length <= 0) mistakes.Add(Source(), "a clip's length must be above 0");

    float earliest = 0;
    for (const auto& [name, time] : events) {
        // Equal times pass, but with 0.2, 0.6, 0.5 the third event is reported. Starting from 0
        // also catches negative times.
        if (time < earliest || time > 1) mistakes.Add(Source(), "the event {} is out of order, or not in 0..1", name);
        earliest = time;
    }
}

}  // namespace engine
