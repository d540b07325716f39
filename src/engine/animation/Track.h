#pragma once

#include <vector>

namespace engine {

/// One number over the course of a clip, from time 0 to time 1. It passes smoothly through its keys and never swings
/// beyond them, so a key at a turning point is the extreme and two equal keys hold still.
class Track {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;  ///< Worked out by the track.
    };

    /// There is at least one key, and their times rise.
    explicit Track(const std::vector<Key>& keys);

    /// A looping track without a key at 1 returns to its first value; with one, it can end a whole turn from where it
    /// began and keep its speed.
    float ValueAt(float time, bool isLooping) const;

private:
    std::vector<Key> _once;
    std::vector<Key> _looped;
};

}  // namespace engine
