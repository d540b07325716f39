/*
 * Interpolates a value between keys with cubic curves. The slopes are worked out once for each way
 * of playing, so that `ValueAt` only has to find its segment.
 */
#include "engine/animation/Track.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

std::vector<Track::Key> Smoothed(std::vector<Track::Key> keys, bool isLooping) {
    if (keys.size() == 1) return keys;
    // Closes the cycle: keys at 0.2 and 0.7 gain one at 1.2, and `ValueAt` reads time 0.1 as 1.1,
    // between the last two.
    if (isLooping && keys.back().time < 1) keys.push_back({keys.front().time + 1, keys.front().value});

    const auto slopeAfter = [&](std::size_t index) {
        return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
    };
    // The harmonic mean is what keeps a cubic between its keys.
    const auto between = [](float before, float after) {
        // Slopes 1 and 3 give 1.5; slopes of opposite sign give 0, which makes a turning point
        // flat.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };

    const std::size_t last = keys.size() - 1;
    for (std::size_t index = 1; index < last; ++index) {
        keys[index].slope = between(slopeAfter(index - 1), slopeAfter(index));
    }
    // Both ends share one slope, so the seam has no kink. Without looping they keep slope 0.
    if (isLooping) keys.front().slope = keys.back().slope = between(slopeAfter(last - 1), slopeAfter(0));
    return keys;
}

}  // namespace

Track::Track(const std::vector<Key>& keys) : _once(Smoothed(keys, false)), _looped(Smoothed(keys, true)) {}

float Track::ValueAt(float time, bool isLooping) const {
    const std::vector<Key>& keys = isLooping ? _looped : _once;
    if (isLooping && time < keys.front().time) time += 1;

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float eased = from.value + (next->value - from.value) * t * t * (3 - 2 * t);
    // The first part eases with flat ends; this adds the slopes of both keys and vanishes at t = 0
    // and t = 1.
    return eased + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace engine
